// TImage: the window's background until the canvas is first used, then the canvas's pixels at the
// top-left, unscaled at 96 ppi and in whole device pixels above it; repainted by the event loop
// after a change, never inside the code that made it.
#include "platform/widgets/image.h"
#include "tests/support/qtest_application.h"
#include "tests/support/shown_picture.h"
#include "tests/support/test_form.h"

#include <QEvent>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr TControlDescription kImage[] = {TestImage("Image1", 24, 32)};
constexpr TFormDescription kForm = TestFormDescription(kImage, 316, 339);

// Counts the paints of the widget it watches.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

// Device pixels across one picture pixel: the whole part of the density, at least 1.
int WholeScale(const QWidget& widget) {
    return std::max(1, static_cast<int>(std::floor(widget.devicePixelRatioF())));
}

} // namespace

class ImageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestForm> form_;
    TImage* image_ = nullptr;
    QWidget* widget_ = nullptr;

private slots:
    void init() {
        form_ = std::make_unique<TTestForm>(kForm);
        image_ = form_->Control<TImage>("Image1");
        widget_ = form_->Widget("Image1");
        form_->Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form_->Window()));
    }
    void cleanup() { form_.reset(); }

    void showsBackgroundUntilCanvasIsUsed() {
        const QRgb background = form_->Window().palette().color(QPalette::Window).rgb();
        const QImage shown = Shown(*image_);
        QCOMPARE(shown.pixel(0, 0), background);
        QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1), background);
    }

    void firstUseShowsWhiteBitmapAfterTheLoopRuns() {
        TPaintCounter paints(*widget_);
        TCanvas& canvas = image_->Canvas();
        QVERIFY(std::all_of(canvas.Bits().begin(), canvas.Bits().end(),
                            [](TColor c) { return c == clWhite; }));
        QCOMPARE(paints.Count, 0);
        QTRY_VERIFY(paints.Count > 0);
        const QImage shown = Shown(*image_);
        const int last = TCanvas::Width * WholeScale(*widget_) - 1;
        QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(last, last), qRgb(255, 255, 255));
    }

    void changeRepaintsOnlyWhenTheLoopRuns() {
        TCanvas& canvas = image_->Canvas();
        QCoreApplication::processEvents();
        TPaintCounter paints(*widget_);
        canvas.Pixels(5, 7) = clBlack;
        QCOMPARE(paints.Count, 0);
        QTRY_VERIFY(paints.Count > 0);
    }

    // The control shows the canvas's own pixels, so a write through Bits() shows without a copy.
    // Each picture pixel covers k x k device pixels, k the whole part of the density (at least 1).
    void showsCanvasPixelsAsCrispSquares() {
        TCanvas& canvas = image_->Canvas();
        canvas.Bits()[7 * TCanvas::Width + 5] = clBlack;
        canvas.Bits()[199 * TCanvas::Width + 199] = clBlack;
        canvas.Changed();
        const QImage shown = Shown(*image_);
        const int k = WholeScale(*widget_);
        for (int dy = 0; dy < k; ++dy) {
            for (int dx = 0; dx < k; ++dx) {
                QCOMPARE(shown.pixel(5 * k + dx, 7 * k + dy), qRgb(0, 0, 0));
                QCOMPARE(shown.pixel(199 * k + dx, 199 * k + dy), qRgb(0, 0, 0));
            }
        }
        QCOMPARE(shown.pixel(5 * k - 1, 7 * k), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(5 * k + k, 7 * k), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(5 * k, 7 * k + k), qRgb(255, 255, 255));
    }
};

MCPI_QTEST_MAIN(ImageTest)
#include "image_test.moc"
