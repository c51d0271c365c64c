// TEdit as an input box on the page, whose every change the page reports.
#include "platform/widgets/edit.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

using emscripten::val;

TEdit::TEdit(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(new TNative(description.Text));
    SendNewControl(*this, description);
    // The page's events come in the order they happened, so a click finds the text typed before.
    ListenToPage(Native().Handle, [&native = Native()](const val& event) {
        if (event["type"].as<std::string>() == "input")
            native.Text = event["text"].as<std::string>();
    });
}

std::string TEdit::Text() const {
    return Native().Text;
}

void TEdit::SetText(std::string_view text) {
    Native().Text = text;
    val update = PageUpdate("text", Native().Handle);
    update.set("text", Native().Text);
    SendToPage(update);
}
