// The error box over QMessageBox.
#include "platform/widgets/error_box.h"

#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStyle>

namespace {

// The OK button's icon, made once and kept as long as the style that made it. Qt gives each new
// box's button an icon of its own, and the first paint of an icon leaves its pixels in Qt's
// pixmap cache under that icon's own key, which no later box asks for, and a little more besides:
// about 2 KiB that stays with every box. With the one icon on every box's button, the cache keeps
// one copy for them all.
class TOkButtonIcon : public QObject {
public:
    explicit TOkButtonIcon(QStyle& style)
        : QObject(&style)
        , Icon(style.standardIcon(QStyle::SP_DialogOkButton)) {}

    const QIcon Icon;
};

const QIcon& OkButtonIcon(QStyle& style) {
    static QPointer<TOkButtonIcon> kept;
    if (!kept || kept->parent() != &style)
        kept = new TOkButtonIcon(style);
    return kept->Icon;
}

} // namespace

void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok,
                    owner ? NativeWindow(*owner) : nullptr);
    // The message quotes what the user typed: show it as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Only where the style shows icons on a box's buttons does the button have one to swap.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok); ok && !ok->icon().isNull())
        ok->setIcon(OkButtonIcon(*ok->style()));
    box.exec();
}
