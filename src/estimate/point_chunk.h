// One chunk of a run's points, thrown by one thread: consecutive points tallied into a count of
// those on or inside the circle and a mask of the pixels they hit. Chunks share nothing, so the
// fast sampler can throw them on any thread in any order and merge the tallies afterwards.
#pragma once

#include "estimate/block_draw.h"
#include "estimate/instruction_set.h"
#include "platform/canvas/canvas.h"

#include <array>
#include <bit>
#include <cstdint>

// A chunk is this many points; the last one of a run may be shorter. Blocks and chunks are both
// edges that the draws must cross without a seam.
inline constexpr std::uint64_t kChunkPoints = 32 * kBlockPoints;

// The picture's pixels hit, one bit each, row by row. At 5 KB the mask stays in the first-level
// cache, where a byte or a colour a pixel would not.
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

private:
    std::array<std::uint64_t, kPixels / 64> words_{};
    std::uint32_t count_ = 0; // of the bits set
};

// Aligned so that the tallies of neighbouring threads share no cache line.
struct alignas(64) TChunkTally {
    std::uint64_t inside = 0;
    TPixelHits hits;
};

// What all chunks of one run share.
struct TPointStream {
    std::uint64_t key;       // the generator's key
    std::uint64_t firstDraw; // the index of the draw that gives point 0 its x
    std::uint64_t halfSide;  // r as sampled, 0 .. 2^31
};

// Adds points first .. first + count - 1 of the stream to the tally, with the same draws and
// the same results as one Random call per coordinate. `set` must be one that CanRun accepts.
void ThrowChunk(TInstructionSet set, const TPointStream& stream, std::uint64_t first,
                std::uint64_t count, TChunkTally& tally);
