// A chunk goes block by block: the block is drawn and counted by the instruction set's copy of
// the block loop, its doubtful points (those that may hold a draw Random rejects) are worked
// out again one by one, and it is then marked on the pixel mask. A chunk that starts with every
// pixel the run can reach marked marks none.
#include "estimate/sampler/point_chunk.h"

#include "estimate/square.h"

#include <algorithm>
#include <bit>

namespace {

using random_draw::TPointStream;

// Rows and columns alike: a pixel's index is row * kSide + column.
static_assert(TCanvas::Width == TCanvas::Height);
constexpr std::uint32_t kSide = TCanvas::Width;

std::uint32_t ValueOf(std::uint64_t word) {
    return static_cast<std::uint32_t>(word >> 32);
}

bool Inside(std::uint64_t x, std::uint64_t y, std::uint64_t halfSide) {
    const auto signedHalfSide = static_cast<std::int64_t>(halfSide);
    return OnOrInsideCircle(ValueOf(x) - signedHalfSide, ValueOf(y) - signedHalfSide,
                            signedHalfSide);
}

// Puts the doubtful points among the first `count` right, as Random draws them, rejections and
// their replacements included, and returns how many more of the block's points lie inside.
std::int64_t SettleDoubtful(const TPointStream& stream, std::uint64_t firstPoint,
                            std::uint64_t count, TBlockValues& values) {
    const std::uint64_t halfSide = stream.halfSide;
    std::int64_t change = 0;
    for (std::uint64_t word = 0; word < std::size(values.doubtful); ++word)
        for (std::uint64_t bits = values.doubtful[word]; bits != 0; bits &= bits - 1) {
            const std::uint64_t i = 64 * word + static_cast<std::uint64_t>(std::countr_zero(bits));
            if (i >= count)
                return change;
            change -= Inside(values.x[i], values.y[i], halfSide);
            const random_draw::TLatticePoint point = random_draw::PointAt(stream, firstPoint + i);
            const auto offset = static_cast<std::int64_t>(halfSide);
            values.x[i] = static_cast<std::uint64_t>(point.x + offset) << 32;
            values.y[i] = static_cast<std::uint64_t>(point.y + offset) << 32;
            change += Inside(values.x[i], values.y[i], halfSide);
        }
    return change;
}

bool AnyDoubtful(const TBlockValues& values) {
    return std::any_of(std::begin(values.doubtful), std::end(values.doubtful),
                       [](std::uint64_t word) { return word != 0; });
}

std::uint32_t CountInside(const TBlockValues& values, std::uint64_t count, std::uint64_t halfSide) {
    std::uint32_t inside = 0;
    for (std::uint64_t i = 0; i < count; ++i)
        inside += Inside(values.x[i], values.y[i], halfSide);
    return inside;
}

// Pixel column or row of a value: value - r + centre, modulo 2^32 so that values off the
// picture on either side come out at 200 or more.
std::uint32_t ToPixel(std::uint64_t word, std::uint64_t halfSide) {
    return ValueOf(word) + static_cast<std::uint32_t>(kCentre) -
           static_cast<std::uint32_t>(halfSide);
}

void MarkPixels(const TBlockValues& values, std::uint64_t count, const TBlockParams& params,
                TPixelHits& hits) {
    const std::uint64_t halfSide = params.halfSide;
    if (!params.mayLeavePicture) {
        for (std::uint64_t i = 0; i < count; ++i)
            hits.Set(ToPixel(values.y[i], halfSide) * kSide + ToPixel(values.x[i], halfSide));
        return;
    }
    // A point off the picture costs no store.
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t column = ToPixel(values.x[i], halfSide);
        const std::uint32_t row = ToPixel(values.y[i], halfSide);
        if (column < kSide && row < kSide)
            hits.Set(row * kSide + column);
    }
}

// The pixels of the square of half side r that lie on the picture.
std::uint32_t ReachablePixels(std::uint64_t halfSide) {
    const auto side = static_cast<std::uint32_t>(std::min<std::uint64_t>(2 * halfSide, kSide));
    return side * side;
}

} // namespace

void ThrowChunk(TDrawBlock drawBlock, const TPointStream& pointStream, std::uint64_t first,
                std::uint64_t count, TChunkTally& tally) {
    // A copy that no block can change, so that what the blocks' positions share is worked out
    // once, not once a block.
    const TPointStream stream = pointStream;
    if (stream.halfSide == 0) {
        // Random(0) is 0: every point is (0, 0), inside, on the centre pixel.
        const auto centre = static_cast<std::uint32_t>(kCentre);
        tally.inside += count;
        if (count > 0)
            tally.hits.Set(centre * kSide + centre);
        return;
    }
    const TBlockParams params = BlockParamsFor(stream.halfSide);
    // Once a chunk, at its start: the chunk that fills the mask still marks its later blocks,
    // which sets nothing new, and every chunk after it marks none.
    const bool mark = tally.hits.Count() < ReachablePixels(stream.halfSide);
    TBlockValues values;
    for (std::uint64_t done = 0; done < count; done += kBlockPoints) {
        const std::uint64_t firstPoint = first + done;
        const std::uint64_t points = std::min<std::uint64_t>(count - done, kBlockPoints);
        const std::uint64_t counter =
            random_draw::CounterOf(stream.key, random_draw::FirstDrawOf(stream, firstPoint));
        const TBlockOutcome block = drawBlock(counter, params, values);
        const bool doubtful = AnyDoubtful(values);
        const std::int64_t change =
            doubtful ? SettleDoubtful(stream, firstPoint, points, values) : 0;
        // The block loop draws and counts all kBlockPoints points. In a partial last block those
        // past `points` are the next chunk's, or past the run's end, so the chunk's own are
        // counted again one by one, from their settled values; once a chunk at most, it costs
        // nothing that shows (block_draw.h).
        if (points < kBlockPoints)
            tally.inside += CountInside(values, points, stream.halfSide);
        else
            tally.inside += static_cast<std::uint64_t>(block.inside + change);
        // A point worked out again may land on the picture where the block as drawn did not.
        if (mark && (block.onPicture || doubtful))
            MarkPixels(values, points, params, tally.hits);
    }
}
