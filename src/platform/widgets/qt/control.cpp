// The Qt part every control shares: its widget, freed with it, and what screen readers are told.
#include "platform/widgets/control.h"

#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

void TControl::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

void TControl::SetAccessibleDescription(std::string_view description) {
    // Qt tells screen readers of each description it is given, an unchanged one too.
    NativeWidget(*this)->setAccessibleDescription(FromUtf8(description));
}
