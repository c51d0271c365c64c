// TLabel as a line of text on the page, which sizes itself to its text.
#include "platform/widgets/label.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

TLabel::TLabel(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(new TNative(description.Text));
    SendNewControl(*this, description);
}

std::string TLabel::Caption() const {
    return Native().Text;
}

void TLabel::SetCaption(std::string_view caption) {
    Native().Text = caption;
    emscripten::val update = PageUpdate("text", Native().Handle);
    update.set("text", Native().Text);
    SendToPage(update);
}
