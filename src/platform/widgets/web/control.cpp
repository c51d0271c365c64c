// The browser part every control shares: its element's handle, its text on this side, and what
// screen readers are told.
#include "platform/widgets/control.h"

#include "platform/widgets/web/native.h"

#include <string>

TControl::TNative::TNative(std::string_view text)
    : Handle(NewPageHandle())
    , Text(text) {}

TControl::TNative::~TNative() {
    StopListening(Handle);
    SendToPage(PageUpdate("remove", Handle));
}

void TControl::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

void TControl::SetAccessibleDescription(std::string_view description) {
    emscripten::val update = PageUpdate("description", Native().Handle);
    update.set("text", std::string(description));
    SendToPage(update);
}
