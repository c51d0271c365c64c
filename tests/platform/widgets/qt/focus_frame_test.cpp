// The focus ring: the contrast of two colours as accessibility guidelines measure it, the ring's
// colour chosen to stand out against the button face, and on a real form a ring 2 pixels wide
// and a pixel clear of the focused control, in that colour, that moves with the focus.
#include "platform/widgets/qt/focus_frame.h"
#include "tests/support/qtest_application.h"
#include "tests/support/test_form.h"

#include <QImage>
#include <QPalette>

namespace {

// What the ring must be, whatever the code names it: 2 pixels wide, a pixel clear of the control.
constexpr int kRing = 2;
constexpr int kGap = 1;

constexpr TControlDescription kControls[] = {TestEdit("Edit1", 40, 40, 0),
                                             TestButton("Button1", 40, 100, 1)};
constexpr TFormDescription kForm = TestFormDescription(kControls, 300, 200);

// The pixels of a band `width` thick just outside `inner`, from an image of the whole form.
std::vector<QRgb> Band(const QImage& image, const QRect& inner, int width) {
    std::vector<QRgb> pixels;
    const QRect outer = inner.adjusted(-width, -width, width, width);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y))
                pixels.push_back(image.pixel(x, y));
    return pixels;
}

bool AllAre(const std::vector<QRgb>& pixels, QRgb colour) {
    return std::all_of(pixels.begin(), pixels.end(), [colour](QRgb p) { return p == colour; });
}

} // namespace

class FocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
        QTest::newRow("grey 767676 on white, just above 4.5")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("grey 959595 on white, just below 3")
            << QColor(0x95, 0x95, 0x95) << QColor(Qt::white) << 2.99;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(a, b))));
    }

    void focusColourStandsOutAgainstTheButtonFace_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ring");
        const QColor face(0xef, 0xef, 0xef), text(Qt::black);
        QTest::newRow("strong highlight")
            << face << QColor(0x30, 0x8c, 0xc6) << text << QColor(0x30, 0x8c, 0xc6);
        QTest::newRow("pale highlight: the button text")
            << face << QColor(0xa0, 0xc8, 0xf0) << text << text;
        QTest::newRow("dark face, light text")
            << QColor(0x20, 0x20, 0x20) << QColor(0x30, 0x30, 0x60) << QColor(Qt::white)
            << QColor(Qt::white);
    }
    void focusColourStandsOutAgainstTheButtonFace() {
        QFETCH(QColor, face);
        QFETCH(QColor, highlight);
        QFETCH(QColor, text);
        QFETCH(QColor, ring);
        QPalette palette;
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::ButtonText, text);
        QCOMPARE(FocusColor(palette), ring);
    }

    void ringFollowsTheFocus() {
        TTestForm form(kForm);
        QWidget& window = form.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* edit = form.Widget("Edit1");
        QWidget* button = form.Widget("Button1");
        QTRY_VERIFY(edit->hasFocus());
        const QRgb face = window.palette().color(QPalette::Button).rgb();
        const QRgb ring = FocusColor(window.palette()).rgb();
        QVERIFY(ContrastRatio(QColor(ring), QColor(face)) >= 3.0);

        for (QWidget* focused : {edit, button}) {
            focused->setFocus();
            QTRY_VERIFY(focused->hasFocus());
            QWidget* other = focused == edit ? button : edit;
            const QImage image = window.grab().toImage();
            const QRect inner = focused->geometry().adjusted(-kGap, -kGap, kGap, kGap);
            QVERIFY2(AllAre(Band(image, focused->geometry(), kGap), face),
                     "the gap is the window's background");
            QVERIFY2(AllAre(Band(image, inner, kRing), ring), "a ring of 2 pixels all round");
            const QRect ringed = inner.adjusted(-kRing, -kRing, kRing, kRing);
            QVERIFY2(AllAre(Band(image, ringed, 1), face), "and not wider");
            QVERIFY2(AllAre(Band(image, other->geometry(), kGap + kRing), face),
                     "no ring around the control without the focus");
        }
    }
};

MCPI_QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
