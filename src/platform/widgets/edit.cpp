// TEdit over QLineEdit.
#include "platform/widgets/edit.h"

#include "platform/widgets/utf8_text.h"

TEdit::TEdit(QWidget* owner, const TControlDescription& description)
    : QLineEdit(owner) {
    ApplyDescription(*this, description);
    SetText(description.Text);
}

std::string TEdit::Text() const {
    return ToUtf8(text());
}

void TEdit::SetText(std::string_view text) {
    setText(FromUtf8(text));
}
