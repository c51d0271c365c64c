// The run's points split into chunks over the calling thread and a few helpers, whose tallies
// are then merged into the run state and painted on the picture in one pass.
#include "estimate/fast_sampler.h"

#include "estimate/point_chunk.h"
#include "estimate/run_state.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"
#include "platform/runtime/random_draw.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// About a millisecond of work on one thread: far more than it costs to start one.
constexpr std::int64_t kPointsPerThread = 1 << 18;

std::uint64_t ChunksOf(std::uint64_t points) {
    return (points + kChunkPoints - 1) / kChunkPoints;
}

// One thread a tally, the calling one included. Every thread takes the next chunk until none is
// left, so that a slow core holds up nothing; the tallies only add and combine bits, so which
// thread threw which chunk changes nothing.
void ThrowAllChunks(TInstructionSet set, const TPointStream& stream, std::uint64_t points,
                    std::vector<TChunkTally>& tallies) {
    const std::uint64_t chunks = ChunksOf(points);
    std::atomic<std::uint64_t> nextChunk{0};
    const auto throwChunks = [&](TChunkTally& tally) {
        for (std::uint64_t chunk;
             (chunk = nextChunk.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
            const std::uint64_t first = chunk * kChunkPoints;
            ThrowChunk(set, stream, first, std::min(kChunkPoints, points - first), tally);
        }
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(tallies.size() - 1);
    try {
        for (std::size_t t = 1; t < tallies.size(); ++t)
            helpers.emplace_back(throwChunks, std::ref(tallies[t]));
    } catch (const std::system_error&) {
        // No more threads to be had: those running and this one share out all the chunks.
    }
    throwChunks(tallies[0]);
}

} // namespace

unsigned ThreadsFor(std::int64_t points, unsigned cores) {
    const std::int64_t worth = points / kPointsPerThread;
    return static_cast<unsigned>(std::clamp<std::int64_t>(worth, 1, std::max(cores, 1u)));
}

void ThrowPointsFast(TCanvas& canvas, TInstructionSet set, unsigned threads) {
    if (PointCount <= 0)
        return;
    const auto points = static_cast<std::uint64_t>(PointCount);
    const std::int64_t r = HalfSide(Radius);
    const auto bound = static_cast<std::uint64_t>(2 * r);
    const RandomPosition start = CurrentRandomPosition();
    const TPointStream stream{start.key, start.next, static_cast<std::uint64_t>(r)};

    std::vector<TChunkTally> tallies(std::clamp<std::uint64_t>(threads, 1, ChunksOf(points)));
    ThrowAllChunks(set, stream, points, tallies);

    std::uint64_t inside = 0;
    TPixelHits hits;
    for (const TChunkTally& tally : tallies) {
        inside += tally.inside;
        hits |= tally.hits;
    }
    InsideCount += static_cast<std::int32_t>(inside);

    const std::uint64_t lastDraw = start.next + 2 * (points - 1);
    PointX = static_cast<double>(
        static_cast<std::int64_t>(random_draw::BoundedDraw(start.key, lastDraw, bound)) - r);
    PointY = static_cast<double>(
        static_cast<std::int64_t>(random_draw::BoundedDraw(start.key, lastDraw + 1, bound)) - r);
    SkipRandom(2 * points);

    // As with one pixel at a time, a run whose points all fall off the picture changes nothing.
    if (hits.Count() == 0)
        return;
    const std::span<TColor> pixels = canvas.Bits();
    hits.ForEachHit([&](std::uint32_t pixel) { pixels[pixel] = clBlack; });
    canvas.Changed();
}
