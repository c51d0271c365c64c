// TButton's click: from the mouse, Space or Enter, and an error thrown by OnClick caught where the
// click is dispatched and shown in the application's error box, with the event loop going on
// afterwards.
#include "platform/widgets/button.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/qtest_application.h"
#include "tests/support/test_form.h"

#include "platform/runtime/run_errors.h"

#include <QPushButton>

#include <functional>
#include <new>

namespace {

constexpr TControlDescription kButton[] = {TestButton("Button1", 10, 10, 0)};
constexpr TFormDescription kForm = TestFormDescription(kButton, 300, 200);

using Press = std::function<void(QWidget*)>;
using Failure = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Failure)

class ButtonTest : public QObject {
    Q_OBJECT

private slots:
    void pressRunsOnClickOnce_data() {
        QTest::addColumn<Press>("press");
        QTest::newRow("mouse") << Press([](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); });
        QTest::newRow("Space") << Press([](QWidget* b) { QTest::keyClick(b, Qt::Key_Space); });
        QTest::newRow("Enter") << Press([](QWidget* b) { QTest::keyClick(b, Qt::Key_Enter); });
        QTest::newRow("Return") << Press([](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); });
    }
    void pressRunsOnClickOnce() {
        QFETCH(Press, press);
        TTestForm form(kForm);
        int clicks = 0;
        form.Control<TButton>("Button1")->OnClick = [&clicks] { ++clicks; };
        form.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.Window()));
        QWidget* button = form.Widget("Button1");
        button->setFocus();
        press(button);
        QCOMPARE(clicks, 1);
    }

    void errorOfClickGoesToErrorBoxAndLoopGoesOn_data() {
        QTest::addColumn<Failure>("fail");
        QTest::addColumn<QString>("text");
        QTest::newRow("run error")
            << Failure([] { throw EConvertError("'' is not a valid integer value"); })
            << "'' is not a valid integer value.";
        QTest::newRow("any standard error")
            << Failure([] { throw std::bad_alloc(); }) << "std::bad_alloc.";
    }
    void errorOfClickGoesToErrorBoxAndLoopGoesOn() {
        QFETCH(Failure, fail);
        QFETCH(QString, text);
        TTestForm form(kForm);
        bool failing = true;
        int clicks = 0;
        form.Control<TButton>("Button1")->OnClick = [&] {
            ++clicks;
            if (failing)
                fail();
        };
        form.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.Window()));
        QWidget* button = form.Widget("Button1");

        TErrorBoxWatcher watcher;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes().front().Text, text);
        QCOMPARE(watcher.Boxes().front().Caption, QStringLiteral("button_test"));

        failing = false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
    }
};

MCPI_QTEST_MAIN(ButtonTest)
#include "button_test.moc"
