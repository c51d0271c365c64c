// Fitting a window into a screen's available area: unchanged where it fits, otherwise moved the
// least that brings it inside, and cut down only in a direction where the area is smaller.
#include "platform/widgets/qt/window_placement.h"
#include "tests/support/qtest_application.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitIntoArea_data() {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect form(192, 114, 783, 540);
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("fits: unchanged") << form << screen << form;
        QTest::newRow("fits exactly") << QRect(0, 0, 1280, 800) << screen << QRect(0, 0, 1280, 800);
        QTest::newRow("past the right edge: moved left")
            << form << QRect(0, 0, 800, 800) << QRect(17, 114, 783, 540);
        QTest::newRow("past the bottom: moved up")
            << form << QRect(0, 0, 1024, 600) << QRect(192, 60, 783, 540);
        QTest::newRow("left of the area: moved right")
            << QRect(-50, 114, 783, 540) << screen << QRect(0, 114, 783, 540);
        QTest::newRow("under a top panel: moved down")
            << QRect(192, 10, 783, 540) << QRect(0, 32, 1280, 768) << QRect(192, 32, 783, 540);
        QTest::newRow("too wide: full width, height kept")
            << form << QRect(0, 0, 700, 800) << QRect(0, 114, 700, 540);
        QTest::newRow("too tall: full height, moved left only as needed")
            << QRect(600, 114, 783, 540) << QRect(0, 0, 1280, 500) << QRect(497, 0, 783, 500);
        QTest::newRow("twice the size on 1280 x 800 at 2x")
            << form << QRect(0, 0, 640, 400) << QRect(0, 0, 640, 400);
        QTest::newRow("second screen to the right")
            << QRect(1400, 114, 783, 540) << QRect(1280, 0, 1024, 768)
            << QRect(1400, 114, 783, 540);
        QTest::newRow("second screen, past its right edge")
            << QRect(1800, 114, 783, 540) << QRect(1280, 0, 1024, 768)
            << QRect(1521, 114, 783, 540);
    }
    void fitIntoArea() {
        QFETCH(QRect, designed);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(FitIntoArea(designed, available), fitted);
        QVERIFY(available.contains(FitIntoArea(designed, available)));
    }

    void screenAtDesignedPlace() {
        QCOMPARE(ScreenAt(QPoint(192, 114)), QGuiApplication::screenAt(QPoint(192, 114)));
        // Off every screen, the window still opens on one.
        QCOMPARE(ScreenAt(QPoint(-10000, -10000)), QGuiApplication::primaryScreen());
    }
};

MCPI_QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
