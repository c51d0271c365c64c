// The block-drawing loop written once over a small set of lane-wise operations, so that every
// instruction set runs the same arithmetic: each *_lanes.h supplies the operations for its
// registers as a traits type, and each block_draw_*.cpp instantiates the loop over one, with its
// own unroll (its kUnroll, which changes that copy's speed and nothing it draws). The loop calls
// nothing but those operations, so no code compiled for a wider instruction set is shared with
// the other files.
//
// Each lane carries one point. Lemire's mapping is made of 32 x 32-bit products, which every
// instruction set has, instead of 64 x 64-bit ones: one product a half for a bound that fits in
// a half, two a draw for any other.
//
// What a traits type S supplies. Lanes are 64-bit and unsigned; arithmetic is modulo 2^64.
//   Reg                      a register of S::kLanes lanes
//   kLanes                   the lane count, a divisor of 64
//   Broadcast(v)             every lane v
//   Steps(first, step)       lane i is first + i * step
//   Add, Sub, Xor(a, b)      lane by lane
//   ShiftLeft<n>, ShiftRight<n>(a)
//                            each lane shifted by n, 0 < n < 64, zeros shifted in
//   MulLow64(a, b)           each lane a * b modulo 2^64
//   MulLow32(a, b)           each lane the whole 64-bit product of the low 32 bits of a and of
//                            b, unsigned; their high halves are ignored
//   MulSigned32(a, b)        the same with the low 32 bits of a and of b read as signed
//   Sub32(a, b)              each lane's low 32 bits those of a less those of b, modulo 2^32;
//                            the high 32 bits are free
//   Min32(a, b)              each 32-bit half of each lane on its own: the unsigned minimum of
//                            the halves of a and b in that place
//   AddOneIfAbove(c, a, b)   each lane c + 1 where a > b, unsigned, and c elsewhere
//   AddOneIfAboveSigned(c, a, b)
//                            the same where a > b as signed 64-bit integers
//   Sum(a)                   the sum of all lanes
//   AnyLowHalfZero(a)        whether the low 32 bits of some lane are all zero
//   LowHalvesBelow(a, l)     a number whose bit i is set when the low 32 bits of lane i are
//                            below l, unsigned, for each lane, and whose other bits are clear
//   Store(to, a)             to[i] = lane i, for each lane
// The loop looks only at the bits these say; a traits type is free in the rest.
//
// What catches a wrong change to this loop, or to a copy's unroll: `ctest --preset release -L
// sampler` runs every test of the sampler (`--preset web -L sampler` the SIMD128 copy's).
// block_draw_test compares each wider copy with the plain one block by block, which a fault they
// all share passes, except in the doubt filters: there it also holds the plain copy to whether
// Random may reject each planted draw. fast_sampler_test, which holds whole runs against the
// one-by-one reference loop, and known_answers_test, against committed answers, catch the rest.
#pragma once

#include "estimate/sampler/block_draw.h"
#include "estimate/square.h"
#include "platform/runtime/random_draw.h"

#include <cstdint>

namespace block_kernel {

using random_draw::kGamma;

// random_draw::Mix64, lane by lane.
template <class S>
[[gnu::always_inline]] inline typename S::Reg Mix(typename S::Reg z) {
    using namespace random_draw;
    z = S::MulLow64(S::Xor(z, S::template ShiftRight<kMixShift1>(z)),
                    S::Broadcast(kMixMultiplier1));
    z = S::MulLow64(S::Xor(z, S::template ShiftRight<kMixShift2>(z)),
                    S::Broadcast(kMixMultiplier2));
    return S::Xor(z, S::template ShiftRight<kMixShift3>(z));
}

// What the loops below take for granted about a bound's plan, held where they rely on it.
// Bound 2^32 fits in a half, so the loop of whole draws never meets it: its bounds are below
// 2^32, as MulLow32 and ProductBits32To95 need, and its r below 2^31, as its signed count needs.
static_assert(random_draw::FitsInHalf(random_draw::kMaxBound));
// Bound 2^32 maps a half to itself and rejects nothing.
static_assert(random_draw::HalfThreshold(random_draw::kMaxBound) == 0);
// A bound of whole draws exceeds 2^22, so its square always reaches past the picture.
static_assert(2 * kCentre <= random_draw::kEveryBoundFitsInHalfUpTo);
// And so does the square of bound 2^32.
static_assert(random_draw::kMaxBound / 2 > kCentre);
// A point is one draw when the bound fits in a half (x its low half, y its high half), else
// two (x the first, y the second).
static_assert(random_draw::DrawsPerPoint(true) == 1 && random_draw::DrawsPerPoint(false) == 2);
static_assert(kBlockPoints % 64 == 0); // whole words of doubt bits

// The Lemire product of a bound of whole draws: bits 32 .. 95 of draw * bound, the value in the
// high half, and in the low half bits that are all zero whenever the product's low 64 bits fall
// below the bound (a possible rejection). Needs bound < 2^32, so that the sum cannot carry out
// of 64 bits.
template <class S>
[[gnu::always_inline]] inline typename S::Reg ProductBits32To95(typename S::Reg draw,
                                                                typename S::Reg bound) {
    return S::Add(S::MulLow32(S::template ShiftRight<32>(draw), bound),
                  S::template ShiftRight<32>(S::MulLow32(draw, bound)));
}

// The two filters that pick the points to work out again one by one (point_chunk.cpp).
//
// Halves, exact: bit i is set exactly when Random rejects the half that gave lane i its x or
// the one that gave it its y, x and y holding the halves' 32-bit products with the bound.
template <class S>
[[gnu::always_inline]] inline std::uint32_t RejectsXOrY(typename S::Reg x, typename S::Reg y,
                                                        std::uint32_t threshold) {
    return S::LowHalvesBelow(S::Min32(x, y), threshold);
}

// Whole draws, by the block: false only when Random accepts every draw whose ProductBits32To95
// went into `lowest` (by Min32); rejections are rare enough (2^-32 a draw) to redo the block.
template <class S>
[[gnu::always_inline]] inline bool MayRejectAny(typename S::Reg lowest) {
    return S::AnyLowHalfZero(lowest);
}

// The count of a block's points outside the circle, and of those too far from the centre to
// lie on the picture, from points whose values sit in the high halves of their lanes. With
// value < 2^32 and r <= 2^31, value - r lies in -2^31 .. 2^31 - 1: one signed 32-bit product a
// coordinate, and a sum of squares up to 2 * r^2. That sum stays below 2^63, so that a signed
// comparison serves, unless the bound is 2^32: the corner (-2^31, -2^31) gives 2^63.
template <class S, bool kBoundIs2To32, bool kMayLeavePicture>
struct TCircleCount {
    using R = typename S::Reg;

    // A point on the picture, 2 * kCentre pixels square, lies at most kCentre columns and
    // kCentre rows from the centre. The points beyond are counted rather than those within,
    // in the same form as the points outside, which compiles to one comparison.
    static constexpr std::uint64_t kPictureReach =
        2 * static_cast<std::uint64_t>(kCentre * kCentre);

    R halfSide;
    R halfSideSquared;
    R pictureReach = S::Broadcast(kPictureReach);
    R outside = S::Broadcast(0);
    R far = S::Broadcast(0);

    explicit TCircleCount(const TBlockParams& params)
        : halfSide(S::Broadcast(params.halfSide))
        , halfSideSquared(S::Broadcast(params.halfSideSquared)) {}

    [[gnu::always_inline]] static R AddOneIfAbove(R count, R a, R b) {
        if constexpr (kBoundIs2To32)
            return S::AddOneIfAbove(count, a, b);
        else
            return S::AddOneIfAboveSigned(count, a, b);
    }

    [[gnu::always_inline]] void Add(R x, R y) {
        const R dx = S::Sub32(S::template ShiftRight<32>(x), halfSide);
        const R dy = S::Sub32(S::template ShiftRight<32>(y), halfSide);
        const R distance = S::Add(S::MulSigned32(dx, dx), S::MulSigned32(dy, dy));
        outside = AddOneIfAbove(outside, distance, halfSideSquared);
        if constexpr (kMayLeavePicture)
            far = AddOneIfAbove(far, distance, pictureReach);
    }

    std::uint32_t Inside() const {
        return static_cast<std::uint32_t>(kBlockPoints - S::Sum(outside));
    }
    bool OnPicture() const { return !kMayLeavePicture || S::Sum(far) != kBlockPoints; }
};

// A bound that fits in a half: each point one draw, x from its low half and y from its high
// half, each mapped by one 32-bit product, and a point doubtful when Random rejects either.
// kUnroll registers of points are drawn a pass of the loop over a word's 64 points.
template <class S, int kUnroll, bool kBoundIs2To32, bool kMayLeavePicture>
[[gnu::always_inline]] inline TBlockOutcome
DrawBlockOfHalves(std::uint64_t counter, const TBlockParams& params, TBlockValues& values) {
    static_assert(kUnroll > 0 && 64 % (kUnroll * S::kLanes) == 0,
                  "a pass of the loop takes a whole part of a word's 64 points");
    using R = typename S::Reg;
    const R bound = S::Broadcast(params.plan.bound);
    // Read once: the stores to the values might otherwise be taken to change it.
    const std::uint32_t threshold = params.plan.halfThreshold;
    constexpr std::uint64_t pointStep = random_draw::DrawsPerPoint(true) * kGamma;
    const R step = S::Broadcast(S::kLanes * pointStep);
    R counters = S::Steps(counter, pointStep);
    TCircleCount<S, kBoundIs2To32, kMayLeavePicture> count(params);
    for (int word = 0; word < kBlockPoints / 64; ++word) {
        std::uint64_t doubtful = 0;
        for (int pass = 0; pass < 64; pass += kUnroll * S::kLanes) {
            // The pass written out in full: kUnroll, the copy's count, is the trip count, and
            // 64 only a bound, since GCC 12 takes no template parameter in this pragma.
#pragma GCC unroll 64
            for (int k = 0; k < kUnroll; ++k) {
                const int lane = pass + k * S::kLanes;
                const int i = 64 * word + lane;
                const R draw = Mix<S>(counters);
                counters = S::Add(counters, step);
                R x;
                R y;
                if constexpr (kBoundIs2To32) {
                    // x's value is the low half moved up, y's the high half where it is.
                    x = S::template ShiftLeft<32>(draw);
                    y = draw;
                } else {
                    x = S::MulLow32(draw, bound);
                    y = S::MulLow32(S::template ShiftRight<32>(draw), bound);
                    doubtful |= std::uint64_t{RejectsXOrY<S>(x, y, threshold)} << lane;
                }
                S::Store(values.x + i, x);
                S::Store(values.y + i, y);
                count.Add(x, y);
            }
        }
        values.doubtful[word] = doubtful;
    }
    return {count.Inside(), count.OnPicture()};
}

// Any other bound: each point two draws, x from the first and y from the second, each mapped by
// its 64-bit Lemire product. Rejections are rare enough to be looked for once a block.
template <class S>
[[gnu::always_inline]] inline TBlockOutcome
DrawBlockOfDraws(std::uint64_t counter, const TBlockParams& params, TBlockValues& values) {
    using R = typename S::Reg;
    const R bound = S::Broadcast(params.plan.bound);
    const R gamma = S::Broadcast(kGamma);
    constexpr std::uint64_t pointStep = random_draw::DrawsPerPoint(false) * kGamma;
    const R step = S::Broadcast(S::kLanes * pointStep);
    R counterX = S::Steps(counter, pointStep);
    R lowest = S::Broadcast(~std::uint64_t{0});
    TCircleCount<S, false, true> count(params);
    for (int i = 0; i < kBlockPoints; i += S::kLanes) {
        const R x = ProductBits32To95<S>(Mix<S>(counterX), bound);
        const R y = ProductBits32To95<S>(Mix<S>(S::Add(counterX, gamma)), bound);
        counterX = S::Add(counterX, step);
        lowest = S::Min32(lowest, S::Min32(x, y));
        S::Store(values.x + i, x);
        S::Store(values.y + i, y);
        count.Add(x, y);
    }
    const std::uint64_t doubtful = MayRejectAny<S>(lowest) ? ~std::uint64_t{0} : 0;
    for (std::uint64_t& word : values.doubtful)
        word = doubtful;
    return {count.Inside(), count.OnPicture()};
}

// The block loop over the lanes of S, its loop of halves unrolled kUnroll registers a pass: each
// copy's file gives its own count, which changes its speed alone, never what it draws.
template <class S, int kUnroll>
[[gnu::always_inline]] inline TBlockOutcome
DrawBlock(std::uint64_t counter, const TBlockParams& params, TBlockValues& values) {
    static_assert(64 % S::kLanes == 0);
    if (!params.plan.fitsInHalf)
        return DrawBlockOfDraws<S>(counter, params, values);
    if (params.boundIs2To32)
        return DrawBlockOfHalves<S, kUnroll, true, true>(counter, params, values);
    if (params.mayLeavePicture)
        return DrawBlockOfHalves<S, kUnroll, false, true>(counter, params, values);
    return DrawBlockOfHalves<S, kUnroll, false, false>(counter, params, values);
}

} // namespace block_kernel
