// TImage over a widget that blits the canvas's own pixels in paintEvent.
#include "platform/widgets/image.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/picture_widget.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

TImage::TImage(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    auto* picture = new TPictureWidget(NativeWindow(owner), *this);
    ApplyDescription(*picture, description);
    SetNative(new TNative{picture});
}

void TImage::Invalidate() {
    // update() only marks the widget; the paint comes when the event loop runs again.
    NativeWidget(*this)->update();
}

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
