// TLabel over the system's STATIC window, which paints the background its form gives it.
#include "platform/widgets/label.h"

#include "platform/widgets/form_description.h"
#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

TLabel::TLabel(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    // A label's text is shown as it stands: an & marks no access key. Sized to its text, it
    // never needs to break a line.
    const DWORD alignment =
        description.Alignment == TAlignment::Centre ? SS_CENTER : SS_LEFTNOWORDWRAP;
    SetNative(
        CreateStandardControl(owner, L"STATIC", alignment | SS_NOPREFIX, 0, description.Text));
    owner.Native().Add(Native(), description);
}

std::string TLabel::Caption() const {
    return ToUtf8(WindowText(Native().Handle()));
}

void TLabel::SetCaption(std::string_view caption) {
    Owner().Native().Window.SetLabelText(Native().Handle(), ToWide(caption));
}
