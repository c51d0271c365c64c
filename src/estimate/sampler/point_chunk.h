// One chunk of a run's points, thrown by one thread: consecutive points tallied into a count of
// those on or inside the circle and a mask of the pixels they hit. Chunks share nothing, so the
// fast sampler can throw them on any thread in any order and merge the tallies afterwards.
#pragma once

#include "estimate/sampler/block_draw.h"
#include "estimate/sampler/pixel_hits.h"
#include "platform/runtime/random_draw.h"

#include <cstdint>

// 32 blocks, 8192 points: the unit of work a thread takes. About 20 microseconds of one core's
// work, so that taking a chunk (one atomic increment) costs nothing beside it, yet small enough
// that the threads of a long run finish within a chunk of one another. Blocks and chunks are
// both edges that the draws must cross without a seam; the last chunk of a run may be shorter.
inline constexpr std::uint64_t kChunkPoints = 32 * kBlockPoints;

// Aligned so that the tallies of neighbouring threads share no cache line.
struct alignas(64) TChunkTally {
    std::uint64_t inside = 0;
    TPixelHits hits;
};

// Adds points first .. first + count - 1 of the stream to the tally, drawn block by block with
// `drawBlock`: the same draws and the same results as one Random call per coordinate.
void ThrowChunk(TDrawBlock drawBlock, const random_draw::TPointStream& stream, std::uint64_t first,
                std::uint64_t count, TChunkTally& tally);
