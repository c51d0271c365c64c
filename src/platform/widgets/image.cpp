// TImage: a QWidget that blits the canvas's pixels in paintEvent.
#include "platform/widgets/image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TImage::TImage(QWidget* owner, const TControlDescription& description)
    : QWidget(owner) {
    ApplyDescription(*this, description);
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        const auto bits = canvas_->Bits();
        // TColor is 0xAARRGGBB in native byte order, the layout of QImage::Format_RGB32.
        view_ = QImage(reinterpret_cast<const uchar*>(bits.data()), TCanvas::Width, TCanvas::Height,
                       TCanvas::Width * static_cast<int>(sizeof(TColor)), QImage::Format_RGB32);
        // update() only marks the control; the paint comes when the event loop runs again.
        canvas_->OnChange = [this] { update(); };
        update();
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (!canvas_)
        return;
    // Above 96 ppi each picture pixel covers a whole number of device pixels, and QPainter
    // scales without smoothing, so the points stay crisp squares.
    const qreal ratio = devicePixelRatioF();
    const qreal scale = std::max(1.0, std::floor(ratio)) / ratio;
    QPainter painter(this);
    painter.drawImage(QRectF(0, 0, TCanvas::Width * scale, TCanvas::Height * scale), view_);
}
