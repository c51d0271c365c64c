// TPictureWidget: the canvas's own pixels blitted in paintEvent, each a square of whole device
// pixels on a denser screen.
#include "platform/widgets/qt/picture_widget.h"

#include "platform/canvas/canvas.h"
#include "platform/widgets/image.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPictureWidget::TPictureWidget(QWidget* owner, const TImage& image)
    : QWidget(owner)
    , image_(image) {}

void TPictureWidget::paintEvent(QPaintEvent*) {
    const TCanvas* canvas = image_.Picture();
    if (!canvas)
        return;
    // TColor is 0xAARRGGBB in native byte order, the layout of QImage::Format_RGB32; the image
    // reads the canvas's own pixels, so a paint copies nothing.
    const auto bits = canvas->Bits();
    const QImage view(reinterpret_cast<const uchar*>(bits.data()), TCanvas::Width, TCanvas::Height,
                      TCanvas::Width * static_cast<int>(sizeof(TColor)), QImage::Format_RGB32);
    // Above 96 ppi each picture pixel covers a whole number of device pixels, and QPainter
    // scales without smoothing, so the points stay crisp squares.
    const qreal ratio = devicePixelRatioF();
    const qreal scale = std::max(1.0, std::floor(ratio)) / ratio;
    QPainter painter(this);
    painter.drawImage(QRectF(0, 0, TCanvas::Width * scale, TCanvas::Height * scale), view);
}
