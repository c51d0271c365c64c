// TImage: the bitmap made on first use, and each change marking the control for repainting.
#include "platform/widgets/image.h"

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->OnChange = [this] { Invalidate(); };
        Invalidate();
    }
    return *canvas_;
}
