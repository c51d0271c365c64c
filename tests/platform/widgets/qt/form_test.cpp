// TForm: builds its controls from a description, takes their Tab order from the description
// rather than from the order they are listed in, lets each label name its box, and keeps the
// designed outer size once the window system reports a frame. Made smaller than its controls
// reach, it shows scroll bars that reach every control, and Tab and the wheel scroll too.
#include "tests/support/qtest_application.h"
#include "tests/support/test_form.h"

#include "platform/widgets/qt/focus_frame.h"

#include <QAccessible>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>

#include <vector>

namespace {

// Listed in the reverse of their Tab order.
constexpr TControlDescription kControls[] = {
    TestLabel("Label1", 10, 10, 20, "r").Naming("Edit3"),
    TestEdit("Edit3", 40, 10, 2),
    TestEdit("Edit2", 40, 50, 1),
    TestEdit("Edit1", 40, 90, 0),
};
constexpr TFormDescription kForm = TestFormDescription(kControls, 400, 300);

QScrollBar* Bar(const QWidget& window, Qt::Orientation orientation) {
    for (QScrollBar* bar : window.findChildren<QScrollBar*>())
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

// The controls' places, to compare before and after scrolling.
std::vector<QPoint> Places(const TTestForm& form) {
    std::vector<QPoint> places;
    for (const auto& control : form.Controls())
        places.push_back(NativeWidget(*control)->pos());
    return places;
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTabOrderNotListing() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(form.Widget("Edit1")->hasFocus());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QVERIFY(form.Widget("Edit2")->hasFocus());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QVERIFY(form.Widget("Edit3")->hasFocus());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QVERIFY(form.Widget("Edit1")->hasFocus());
        QCOMPARE(form.Widget("Label1")->focusPolicy(), Qt::NoFocus);
    }

    void labelNamesItsBox() {
        TTestForm form(kForm);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.Widget("Edit3"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("r"));
    }

    void keepsDesignedPlaceAndOuterSize() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(192, 114));
        // The offscreen platform reports a frame, so the outer size is the designed one.
        QVERIFY(window.frameGeometry() != window.geometry());
        QTRY_COMPARE(window.frameGeometry().size(), QSize(400, 300));
        // Once fitted, the size is the user's: moving the window does not undo a resize.
        window.resize(300, 200);
        window.move(50, 60);
        QTRY_COMPARE(window.pos(), QPoint(50, 60));
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(window.windowTitle(), QStringLiteral("Form1"));
    }

    void scrollBarsReachEveryControlOnlyWhileNeeded() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* across = Bar(window, Qt::Horizontal);
        QScrollBar* down = Bar(window, Qt::Vertical);
        QVERIFY(across && down);
        QTRY_COMPARE(window.frameGeometry().size(), QSize(400, 300));
        const std::vector<QPoint> designed = Places(form);
        QVERIFY(!across->isVisible() && !down->isVisible());
        QCOMPARE(window.contentsRect(), window.rect());

        // Narrower than the boxes reach, but tall enough: one bar, along the bottom.
        window.resize(100, 200);
        QVERIFY(across->isVisible());
        QVERIFY(!down->isVisible());
        QCOMPARE(window.contentsRect().bottom(), across->geometry().top() - 1);

        // Smaller both ways: both bars, which go as far as the farthest control, its focus ring
        // included, and no farther.
        window.resize(80, 60);
        QVERIFY(across->isVisible() && down->isVisible());
        QCOMPARE(across->focusPolicy(), Qt::NoFocus);
        QCOMPARE(down->focusPolicy(), Qt::NoFocus);
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        const QRect view = window.contentsRect();
        QCOMPARE(view.right() + 1, 137 - across->value() + TFocusFrame::Margin);
        QCOMPARE(view.bottom() + 1, 127 - down->value() + TFocusFrame::Margin);
        for (const auto& each : form.Controls()) {
            const QWidget* control = NativeWidget(*each);
            QVERIFY2(control->geometry().right() <= view.right(),
                     qPrintable(control->objectName()));
            QVERIFY2(control->geometry().bottom() <= view.bottom(),
                     qPrintable(control->objectName()));
        }
        across->setValue(0);
        down->setValue(0);
        QVERIFY(Places(form) == designed);
        // The square between the bars hides the box that lies under it at the start.
        const QImage shown = window.grab().toImage();
        const QRgb background = window.palette().color(QPalette::Window).rgb();
        for (int y = view.bottom() + 1; y < window.height(); ++y)
            for (int x = view.right() + 1; x < window.width(); ++x)
                QCOMPARE(shown.pixel(x, y), background);

        // Large again: no bars, and every control back at its place.
        across->setValue(across->maximum());
        window.resize(384, 261);
        QVERIFY(!across->isVisible() && !down->isVisible());
        QVERIFY(Places(form) == designed);
        QCOMPARE(window.contentsRect(), window.rect());
    }

    void tabScrollsTheFocusedControlIntoView() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(window.frameGeometry().size(), QSize(400, 300));
        QTRY_VERIFY(form.Widget("Edit1")->hasFocus());
        window.resize(120, 70);
        for (const char* name : {"Edit2", "Edit3", "Edit1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), form.Widget(name));
            const int margin = TFocusFrame::Margin;
            const QRect ringed =
                form.Widget(name)->geometry().adjusted(-margin, -margin, margin, margin);
            QVERIFY2(window.contentsRect().contains(ringed), name);
        }
    }

    void wheelOverTheFormScrollsDown() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.frameGeometry().size(), QSize(400, 300));
        window.resize(200, 60);
        QScrollBar* down = Bar(window, Qt::Vertical);
        QVERIFY(down->isVisible());
        const QPoint where(190, 5); // right of the boxes, where the form itself takes the wheel
        QWheelEvent turn(where, window.mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &turn);
        QVERIFY(down->value() > 0);
        QCOMPARE(form.Widget("Edit1")->y(), 90 - down->value());
    }
};

MCPI_QTEST_MAIN(FormTest)
#include "form_test.moc"
