// TEdit over the system's EDIT window: one line, scrolled sideways when the text is longer.
#include "platform/widgets/edit.h"

#include "platform/widgets/form_description.h"
#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

TEdit::TEdit(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(CreateStandardControl(owner, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                    description.Text));
    owner.Native().Add(Native(), description);
}

std::string TEdit::Text() const {
    return ToUtf8(WindowText(Native().Handle()));
}

void TEdit::SetText(std::string_view text) {
    SetWindowTextW(Native().Handle(), ToWide(text).c_str());
}
