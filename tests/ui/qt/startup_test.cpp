// Start-up as the program does it: the application creates Form1 as its main form, Run shows it
// where designed, and closing the window ends the loop with exit status 0.
#include "tests/support/qtest_application.h"
#include "ui/unit1.h"

#include "platform/widgets/qt/native.h"

#include <QTimer>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void runShowsForm1UntilItIsClosed() {
        Application->CreateForm(Form1);
        QVERIFY(Form1);
        QVERIFY(!NativeWindow(*Form1)->isVisible());
        bool shownAtPlace = false;
        QTimer::singleShot(0, [&] {
            shownAtPlace = NativeWindow(*Form1)->isVisible() &&
                           NativeWindow(*Form1)->pos() == QPoint(192, 114);
            NativeWindow(*Form1)->close();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(shownAtPlace);
    }
};

MCPI_QTEST_MAIN(StartupTest)
#include "startup_test.moc"
