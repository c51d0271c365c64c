// The picture's pixels hit by a run's points, one bit each, row by row: what the fast sampler's
// threads gather instead of writing to the picture, merged and painted once at the end. At
// 5 KB the mask stays in the first-level cache, where a byte or a colour a pixel would not.
#pragma once

#include "platform/canvas/canvas.h"

#include <array>
#include <bit>
#include <cstdint>

class TPixelHits {
public:
    static constexpr std::uint32_t kPixels = TCanvas::Width * TCanvas::Height;

    void Set(std::uint32_t pixel) {
        std::uint64_t& word = words_[pixel / 64];
        const std::uint64_t bit = std::uint64_t{1} << (pixel % 64);
        count_ += (word & bit) == 0;
        word |= bit;
    }
    std::uint32_t Count() const { return count_; }
    TPixelHits& operator|=(const TPixelHits& other);

    // Calls visit(pixel) for each pixel hit, in order; costs little for a sparse mask.
    template <class F>
    void ForEachHit(F visit) const {
        for (std::uint32_t word = 0; word < words_.size(); ++word)
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<std::uint32_t>(std::countr_zero(bits)));
    }

    // Paints each pixel hit black, as one change of the picture; none at all when none is hit,
    // as with one pixel at a time.
    void PaintOn(TCanvas& canvas) const;

private:
    std::array<std::uint64_t, kPixels / 64> words_{};
    std::uint32_t count_ = 0; // of the bits set
};
