// The main window on the screen it opens on, which each ctest entry of this program sets up: its
// frame where MCPI_EXPECTED_FRAME says ("left,top,width,height", from the designed place and
// size and that screen), wholly inside the screen's available area; and every control within
// reach, by the scroll bars and by Tab, whatever room the window has; and a click on the part of
// the button still in view presses it.
#include "tests/support/error_box_watcher.h"
#include "tests/support/native_widgets.h"
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/focus_frame.h"
#include "platform/widgets/qt/native.h"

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

    // The window made so low that only a strip of 7 pixels of the button shows above the bottom
    // bar: a click on any row of it, delivered to the window as the window system delivers it,
    // must press the button, however the view follows the focus.
    void clickOnThePartOfTheButtonInViewPressesIt() {
        QWidget* window = NativeWindow(form_);
        QWidget* button = NativeWidget(*form_.Button1);
        ScrollAll(false);
        window->resize(300, 397);
        const int strip = 7;
        window->resize(300, window->height() + button->y() + strip - 1 -
                                window->contentsRect().bottom());
        QCOMPARE(window->contentsRect().bottom() - button->y() + 1, strip);
        form_.Edit1->SetText("100");
        form_.Edit2->SetText("1000");
        TErrorBoxWatcher watcher;
        for (int row = 0; row < strip; ++row) {
            NativeWidget(*form_.Edit1)->setFocus(); // the focus in a box, not on the button
            ScrollAll(false);
            form_.Label2->SetCaption("");
            const QPoint inStrip = button->mapTo(window, QPoint(20, row));
            QVERIFY(window->contentsRect().contains(inStrip));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inStrip);
            QVERIFY2(!form_.Label2->Caption().empty(),
                     qPrintable(QString("a click on row %1 of the strip started no run").arg(row)));
        }
        QVERIFY(watcher.Boxes().empty());
    }
};

MCPI_QTEST_MAIN(Form1FitTest)
#include "form1_fit_test.moc"
