// The browser part of TForm: its window on the page, and the controls' Tab chain and the labels
// that name them.
#include "platform/widgets/form.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

#include <string>

using emscripten::val;

namespace {

const char* ColorOf(TSystemColor color) {
    switch (color) {
    case TSystemColor::ButtonFace:
        return "ButtonFace"; // the style sheet's system colour of that name
    }
    return "ButtonFace";
}

} // namespace

TForm::TNative::TNative()
    : Handle(NewPageHandle()) {}

TForm::TNative::~TNative() {
    SendToPage(PageUpdate("remove", Handle));
}

void TForm::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TForm::TNative* TForm::CreateNative(const TFormDescription& description) {
    auto* native = new TNative;
    val update = PageUpdate("form", native->Handle);
    update.set("name", std::string(description.Name));
    update.set("caption", std::string(description.Caption));
    // The page is the screen, and the window's frame is the page's: only the client area counts.
    update.set("width", description.ClientWidth);
    update.set("height", description.ClientHeight);
    update.set("color", ColorOf(description.Color));
    update.set("font", FontOf(description.Font));
    SendToPage(update);
    return native;
}

void TForm::Arrange(const TFormDescription& description) {
    val chain = val::array();
    for (const std::size_t place : TabChain(description))
        chain.call<void>("push", Controls()[place]->Native().Handle);
    val namings = val::array();
    for (const TControlDescription& control : description.Controls) {
        if (control.FocusControl.empty())
            continue;
        val naming = val::object();
        naming.set("label", Control<TControl>(control.Name)->Native().Handle);
        naming.set("control", Control<TControl>(control.FocusControl)->Native().Handle);
        namings.call<void>("push", naming);
    }
    val update = PageUpdate("arrange", Native().Handle);
    update.set("tabChain", chain);
    update.set("namings", namings);
    SendToPage(update);
}
