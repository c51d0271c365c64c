// Merging two masks and painting one onto the picture.
#include "estimate/sampler/pixel_hits.h"

#include "platform/canvas/colors.h"

TPixelHits& TPixelHits::operator|=(const TPixelHits& other) {
    count_ = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i] |= other.words_[i];
        count_ += static_cast<std::uint32_t>(std::popcount(words_[i]));
    }
    return *this;
}

void TPixelHits::PaintOn(TCanvas& canvas) const {
    if (count_ == 0)
        return;
    const std::span<TColor> pixels = canvas.Bits();
    ForEachHit([&](std::uint32_t pixel) { pixels[pixel] = clBlack; });
    canvas.Changed();
}
