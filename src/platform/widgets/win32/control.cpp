// TControl's Win32 part: the child window it owns.
#include "platform/widgets/win32/native.h"

#include "platform/widgets/win32/accessible_annotation.h"
#include "platform/widgets/win32/wide_text.h"

HWND TControl::TNative::Handle() const {
    return std::visit([](const auto& window) { return window.Handle(); }, Window);
}

TControl::TNative::~TNative() {
    ClearAnnotations(Handle());
}

void TControl::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

void TControl::SetAccessibleDescription(std::string_view description) {
    AnnotateDescription(Native().Handle(), description);
}

TControl::TNative* CreateStandardControl(TForm& owner, const wchar_t* className, DWORD style,
                                         DWORD exStyle, std::string_view text) {
    TForm::TNative& form = owner.Native();
    return new TControl::TNative(std::in_place_type<TControlWindow>, form.Window.Handle(),
                                 className, style, exStyle, ToWide(text), form.NextControlId++);
}
