// The run's points split into chunks over the calling thread and a few helpers, whose tallies
// are then merged.
#include "estimate/sampler/fast_sampler.h"

#include "estimate/sampler/joining_thread.h"
#include "estimate/sampler/point_chunk.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <vector>

namespace {

using random_draw::TPointStream;

// About a millisecond of work on one thread: far more than it costs to start one.
constexpr std::int64_t kPointsPerThread = 1 << 18;

std::uint64_t ChunksOf(std::uint64_t points) {
    return (points + kChunkPoints - 1) / kChunkPoints;
}

// One thread a tally, the calling one included. Every thread takes the next chunk until none is
// left, so that a slow core holds up nothing; the tallies only add and combine bits, so which
// thread threw which chunk changes nothing.
void ThrowAllChunks(TDrawBlock drawBlock, const TPointStream& stream, std::uint64_t points,
                    std::vector<TChunkTally>& tallies) {
    const std::uint64_t chunks = ChunksOf(points);
    std::atomic<std::uint64_t> nextChunk{0};
    const auto throwChunks = [&](TChunkTally& tally) {
        for (std::uint64_t chunk;
             (chunk = nextChunk.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
            const std::uint64_t first = chunk * kChunkPoints;
            ThrowChunk(drawBlock, stream, first, std::min(kChunkPoints, points - first), tally);
        }
    };
    std::vector<TJoiningThread> helpers;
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

TFastThrow ThrowPointsFast(TDrawBlock drawBlock, unsigned threads, const TPointStream& stream,
                           std::uint64_t count) {
    TFastThrow thrown;
    if (count == 0)
        return thrown;
    std::vector<TChunkTally> tallies(
        static_cast<std::size_t>(std::clamp<std::uint64_t>(threads, 1, ChunksOf(count))));
    ThrowAllChunks(drawBlock, stream, count, tallies);
    for (const TChunkTally& tally : tallies) {
        thrown.outcome.inside += tally.inside;
        thrown.hits |= tally.hits;
    }
    thrown.outcome.last = random_draw::PointAt(stream, count - 1);
    return thrown;
}
