// TEdit over QLineEdit.
#include "platform/widgets/edit.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QLineEdit>

TEdit::TEdit(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    auto* edit = new QLineEdit(NativeWindow(owner));
    ApplyDescription(*edit, description);
    SetNative(new TNative{edit});
    SetText(description.Text);
}

std::string TEdit::Text() const {
    return ToUtf8(NativeWidget<QLineEdit>(*this)->text());
}

void TEdit::SetText(std::string_view text) {
    NativeWidget<QLineEdit>(*this)->setText(FromUtf8(text));
}
