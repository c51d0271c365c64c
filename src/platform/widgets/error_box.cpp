// The error box over QMessageBox.
#include "platform/widgets/error_box.h"

#include <QMessageBox>

QString ErrorBoxText(const QString& message) {
    // Any UTF-16 unit of a character above U+002E is itself above it, surrogates included.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& caption, const QString& message, QWidget* owner) {
    QMessageBox box(QMessageBox::Critical, caption, ErrorBoxText(message), QMessageBox::Ok, owner);
    // The message quotes what the user typed: show it as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
