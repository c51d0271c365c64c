// The error box over QMessageBox.
#include "platform/widgets/error_box.h"

#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QMessageBox>

void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok,
                    owner ? NativeWindow(*owner) : nullptr);
    // The message quotes what the user typed: show it as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
