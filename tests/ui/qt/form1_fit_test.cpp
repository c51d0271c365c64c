// The main window on the screen it opens on, which each ctest entry of this program sets up: its
// frame where MCPI_EXPECTED_FRAME says ("left,top,width,height", from the designed place and
// size and that screen), wholly inside the screen's available area; and every control within
// reach, by the scroll bars and by Tab, whatever room the window has.
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"
#include "tests/support/native_widgets.h"

#include "platform/widgets/qt/focus_frame.h"

#include <QScreen>
#include <QScrollBar>

namespace {

QRect ExpectedFrame() {
    const QStringList parts = qEnvironmentVariable("MCPI_EXPECTED_FRAME").split(u',');
    if (parts.size() != 4)
        qFatal("MCPI_EXPECTED_FRAME must be left,top,width,height");
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

} // namespace

class Form1FitTest : public QObject {
    Q_OBJECT

private:
    TForm1 form_{*Application};

    std::vector<QWidget*> Controls() const {
        return Widgets({form_.Label4, form_.Edit1, form_.Label5, form_.Edit2, form_.Label3,
                        form_.Label1, form_.Label6, form_.Label2, form_.Image1, form_.Button1});
    }

    void ScrollAll(bool toEnd) {
        for (QScrollBar* bar : NativeWindow(form_)->findChildren<QScrollBar*>())
            bar->setValue(toEnd ? bar->maximum() : bar->minimum());
    }

private slots:
    void initTestCase() {
        NativeWindow(form_)->show();
        QVERIFY(QTest::qWaitForWindowActive(NativeWindow(form_)));
    }

    void frameFitsTheScreen() {
        const QRect expected = ExpectedFrame();
        QTRY_COMPARE(NativeWindow(form_)->frameGeometry(), expected);
        QVERIFY(NativeWindow(form_)->screen()->availableGeometry().contains(
            NativeWindow(form_)->frameGeometry()));
    }

    // At the bars' start every control's top-left corner is in view, at their end every
    // control's bottom-right corner with its focus ring: so each control can be brought in view.
    void everyControlCanBeScrolledTo() {
        const int margin = TFocusFrame::Margin;
        ScrollAll(false);
        for (const QWidget* control : Controls())
            QVERIFY2(NativeWindow(form_)->contentsRect().contains(control->geometry().topLeft()),
                     qPrintable(control->objectName()));
        ScrollAll(true);
        for (const QWidget* control : Controls()) {
            const QPoint corner = control->geometry().bottomRight() + QPoint(margin, margin);
            QVERIFY2(NativeWindow(form_)->contentsRect().contains(corner),
                     qPrintable(control->objectName()));
        }
        ScrollAll(false);
    }

    void tabBringsEachBoxAndTheButtonInView() {
        const int margin = TFocusFrame::Margin;
        NativeWidget(*form_.Edit1)->setFocus();
        for (QWidget* next : Widgets({form_.Edit2, form_.Button1, form_.Edit1})) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
            const QRect ringed = next->geometry().adjusted(-margin, -margin, margin, margin);
            QVERIFY2(NativeWindow(form_)->contentsRect().contains(ringed),
                     qPrintable(next->objectName()));
        }
    }
};

MCPI_QTEST_MAIN(Form1FitTest)
#include "form1_fit_test.moc"
