// The error box as the application shows it: the message with its full stop, captioned with the
// title from this test program's own file name, the stop icon, a single OK button, modal, and
// markup shown as it stands; OK with the focus, closed by each of its keys, and named for screen
// readers; drawn pixel for pixel as Qt draws its own box, the OK button's icon shared by every box.
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"

#include "platform/runtime/run_errors.h"
#include "platform/widgets/error_box.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Fusion with an icon on each of a box's buttons, as the program's box has in an X session: the
// offscreen platform's theme leaves them out.
class TButtonIconsStyle : public QProxyStyle {
public:
    TButtonIconsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct TBoxLook {
    QImage Pixels;
    QIcon OkIcon;
};

// Calls `inspect` with the modal box that `show` opens and its OK button, once the box is active,
// from inside the box's own event loop; `inspect` leaves it open or closes it.
void InspectBoxShownBy(const std::function<void()>& show,
                       const std::function<void(QMessageBox&, QAbstractButton&)>& inspect) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer.stop();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (QTest::qWaitForWindowActive(box) && ok)
            inspect(*box, *ok);
        if (box->isVisible())
            box->done(QMessageBox::Cancel);
    });
    timer.start(5);
    show();
}

// What the box that `show` opens draws once it is active, and its OK button's icon.
TBoxLook LookOfBoxShownBy(const std::function<void()>& show) {
    TBoxLook look;
    InspectBoxShownBy(show, [&](QMessageBox& box, QAbstractButton& ok) {
        look.Pixels = box.grab().toImage();
        look.OkIcon = ok.icon();
    });
    return look;
}

const QString kCaption = QStringLiteral("error_box_test");
const QString kText = QStringLiteral("'<b>x</b>' is not a valid integer value.");

TBoxLook LookOfErrorBox() {
    return LookOfBoxShownBy(
        [] { ShowErrorBox(kCaption.toStdString(), kText.toStdString(), nullptr); });
}

// The box as Qt makes it from its parts, which the error box must look like in every detail.
TBoxLook LookOfQtsOwnBox() {
    return LookOfBoxShownBy([] {
        QMessageBox box(QMessageBox::Critical, kCaption, kText, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    });
}

// What the user meets in the box as it opens, and whether `key` then closed it.
struct TBoxKeys {
    bool OkHasFocus = false;
    QString OkText;
    QString OkName; // as screen readers are told
    QAccessible::Role BoxRole = QAccessible::NoRole;
    bool ClosedByKey = false;
};

TBoxKeys BoxKeys(Qt::Key key) {
    TBoxKeys seen;
    InspectBoxShownBy([] { ShowErrorBox(kCaption.toStdString(), kText.toStdString(), nullptr); },
                      [&](QMessageBox& box, QAbstractButton& ok) {
                          seen.OkHasFocus = box.focusWidget() == &ok;
                          seen.OkText = ok.text();
                          seen.OkName =
                              QAccessible::queryAccessibleInterface(&ok)->text(QAccessible::Name);
                          seen.BoxRole = QAccessible::queryAccessibleInterface(&box)->role();
                          QTest::keyClick(box.focusWidget(), key);
                          seen.ClosedByKey = !box.isVisible();
                      });
    return seen;
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void applicationShowsModalStopBoxWithOneButton() {
        TErrorBoxWatcher watcher;
        Application->ShowException(
            std::runtime_error("'<b>1</b>&amp;' is not a valid integer value"));
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        const TSeenErrorBox& box = watcher.Boxes().front();
        QCOMPARE(box.Text, QStringLiteral("'<b>1</b>&amp;' is not a valid integer value."));
        QVERIFY(box.PlainText);
        QCOMPARE(box.Caption, QStringLiteral("error_box_test"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.ButtonCount, 1);
        QCOMPARE(box.Modality, Qt::ApplicationModal);
    }

    // A run error's message may quote a pasted NUL, which what() would end at.
    void runErrorIsShownWhole() {
        TErrorBoxWatcher watcher;
        Application->ShowException(EConvertError(std::string("'2\0"
                                                             "5' is bad",
                                                             12)));
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes().front().Text,
                 QStringLiteral("'2") + QChar(0) + QStringLiteral("5' is bad."));
    }

    void okHasTheFocusAndEachKeyOfOkClosesTheBox_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Escape") << Qt::Key_Escape;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void okHasTheFocusAndEachKeyOfOkClosesTheBox() {
        QFETCH(Qt::Key, key);
        const TBoxKeys seen = BoxKeys(key);
        QVERIFY(seen.OkHasFocus);
        QCOMPARE(seen.OkText, QStringLiteral("OK"));
        QCOMPARE(seen.OkName, QStringLiteral("OK"));
        QCOMPARE(seen.BoxRole, QAccessible::AlertMessage);
        QVERIFY(seen.ClosedByKey);
    }

    void looksAsQtsOwnBoxWithOneOkIconForAll_data() {
        QTest::addColumn<bool>("buttonIcons");
        QTest::newRow("the platform's Fusion") << false;
        QTest::newRow("Fusion with icons on buttons") << true;
    }

    // Where the box's OK button shows an icon, every box's shows the one icon, which the pixmap
    // cache then keeps once for all boxes; and the box still looks exactly as Qt's own.
    void looksAsQtsOwnBoxWithOneOkIconForAll() {
        QFETCH(bool, buttonIcons);
        QApplication::setStyle(buttonIcons ? new TButtonIconsStyle
                                           : QStyleFactory::create(QStringLiteral("fusion")));
        const TBoxLook first = LookOfErrorBox(), second = LookOfErrorBox();
        const TBoxLook qts = LookOfQtsOwnBox();
        QVERIFY(!first.Pixels.isNull() && !second.Pixels.isNull() && !qts.Pixels.isNull());
        QCOMPARE(first.Pixels, qts.Pixels);
        QCOMPARE(second.Pixels, qts.Pixels);
        QCOMPARE(first.OkIcon.isNull(), qts.OkIcon.isNull());
        if (buttonIcons)
            QVERIFY(!first.OkIcon.isNull());
        if (!first.OkIcon.isNull())
            QCOMPARE(second.OkIcon.cacheKey(), first.OkIcon.cacheKey());
    }
};

MCPI_QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
