// Drawing one block of points: the generator's draws for x and y of kBlockPoints consecutive
// points, mapped to [0, 2r) and counted against the circle. One copy for each instruction set,
// each in a file of its own compiled for that set; DrawBlockFor picks one at run time.
#pragma once

#include "estimate/sampler/instruction_set.h"
#include "estimate/square.h"
#include "platform/runtime/random_draw.h"

#include <cstdint>

// 256 points: every lane count divides it; its values (4 KiB) stay in the first-level cache
// beside the pixel mask; and the per-block checks (the picture, the doubtful points, the exact
// tail count) are spread over enough points to vanish. A block whose draws may hold one that
// Random rejects (odds of at most 512 * 2^-32 with whole draws) is drawn again point by point,
// which costs a few microseconds, so a block is never worth making smaller.
inline constexpr int kBlockPoints = 256;

// What a square's half side implies for drawing its points in blocks, worked out once a chunk:
// the bound's plan, and the two facts that pick the loop (block_kernel::DrawBlock).
struct TBlockParams {
    random_draw::TBoundPlan plan;  // of the bound 2r, 2 .. 2^32
    std::uint64_t halfSide;        // r, 1 .. 2^31
    std::uint64_t halfSideSquared; // r^2, up to 2^62
    // Bound 2^32, r = 2^31: a half is its own value, nothing is rejected, and the corner
    // (-2^31, -2^31) lies 2^63 from the centre.
    bool boundIs2To32;
    bool mayLeavePicture; // r > kCentre: some point of the square lies off the picture
};

constexpr TBlockParams BlockParamsFor(std::uint64_t halfSide) {
    return {random_draw::PlanFor(2 * halfSide), halfSide, halfSide * halfSide,
            2 * halfSide == random_draw::kMaxBound, halfSide > static_cast<std::uint64_t>(kCentre)};
}

// Each point as the block loop drew it.
struct TBlockValues {
    // x and y, 0 .. 2r - 1, each in the high 32 bits of its word; the low bits are the loop's.
    std::uint64_t x[kBlockPoints];
    std::uint64_t y[kBlockPoints];
    // Bit i % 64 of word i / 64 is set when point i may hold a draw that Random rejects: its
    // values, and its share of the count, are then to be worked out again. Set for every point
    // of a block drawn with whole draws that holds such a draw anywhere.
    std::uint64_t doubtful[kBlockPoints / 64];
};

struct TBlockOutcome {
    std::uint32_t inside; // points of the block, as drawn, on or inside the circle
    bool onPicture;       // some point, as drawn, may lie on the picture
};

// Draws the block whose first draw mixes `counter` (random_draw::CounterOf): point i takes the
// draw i steps of gamma from there when the bound fits in a half, else the draws 2i and 2i + 1,
// as random_draw::PointAt does from a whole draw.
using TDrawBlock = TBlockOutcome (*)(std::uint64_t counter, const TBlockParams& params,
                                     TBlockValues& values);

TBlockOutcome DrawBlockPlain(std::uint64_t counter, const TBlockParams& params,
                             TBlockValues& values);
// Built for x86-64 only; DrawBlockFor hands them out where they exist.
TBlockOutcome DrawBlockAvx2(std::uint64_t counter, const TBlockParams& params,
                            TBlockValues& values);
TBlockOutcome DrawBlockAvx512(std::uint64_t counter, const TBlockParams& params,
                              TBlockValues& values);
// Built for WebAssembly with SIMD128 only.
TBlockOutcome DrawBlockSimd128(std::uint64_t counter, const TBlockParams& params,
                               TBlockValues& values);

// The copy of the block loop for `set`, which must be one that CanRun accepts.
TDrawBlock DrawBlockFor(TInstructionSet set);
