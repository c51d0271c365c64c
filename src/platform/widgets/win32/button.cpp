// TButton over the system's BUTTON window. The form hands each of its clicks to Click(), and
// scrolls it into view when it takes the focus, which the button tells it of.
#include "platform/widgets/button.h"

#include "platform/widgets/form_description.h"
#include "platform/widgets/win32/native.h"

TButton::TButton(TForm& owner, TErrorSink& errors, const TControlDescription& description)
    : TControl(owner, description)
    , errors_(errors) {
    SetNative(
        CreateStandardControl(owner, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, description.Text));
    owner.Native().Add(Native(), description);
}
