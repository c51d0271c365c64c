// The generator's arithmetic as pure functions, so that any sampler, scalar or vectorised,
// one thread or many, reproduces exactly the same draws, and the one formula that turns draws
// into a run's points.
//
// Draw i after seeding is SplitMix64's output function applied to key + (i + 1) * gamma, where
// the key is the mixed 32-bit seed: a counter-based stream, so draw i needs no draw before it.
// The generator's position counts 32-bit halves of those draws: half h is the low (h even) or
// the high (h odd) 32 bits of draw h / 2. A bound that 32 bits serve well takes one half; any
// other takes a whole draw, so that a point of a small square costs one draw rather than two.
#pragma once

#include "platform/wide_integer/uint128.h"

#include <cstdint>

namespace random_draw {

inline constexpr std::uint64_t kGamma = 0x9e3779b97f4a7c15; // 2^64 / golden ratio, odd
// Sets the side stream's key apart from the main one's (see SideDraw), so that its counters
// never run in step with the main stream's. Any odd constant with bits spread over both halves
// serves; this one is a well-known 64-bit LCG multiplier, 6364136223846793005.
inline constexpr std::uint64_t kSideTag = 0x5851f42d4c957f2d;
inline constexpr std::uint64_t kMaxBound = std::uint64_t{1} << 32; // 2r reaches 2^32

// SplitMix64's output function: xor-shift, multiply, xor-shift, multiply, xor-shift. Named, so
// that the vectorised copy of it in the fast sampler and the tests that invert it use the same.
inline constexpr int kMixShift1 = 30;
inline constexpr std::uint64_t kMixMultiplier1 = 0xbf58476d1ce4e5b9;
inline constexpr int kMixShift2 = 27;
inline constexpr std::uint64_t kMixMultiplier2 = 0x94d049bb133111eb;
inline constexpr int kMixShift3 = 31;

constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> kMixShift1)) * kMixMultiplier1;
    z = (z ^ (z >> kMixShift2)) * kMixMultiplier2;
    return z ^ (z >> kMixShift3);
}

constexpr std::uint64_t KeyOf(std::uint32_t seed) {
    return Mix64(seed);
}

// Positions in the stream, each in its own unit, so that a half is never passed where a draw is
// meant: the index-th 32-bit half since seeding, and the index-th 64-bit draw, whose low half
// is half 2 * index and whose high half is half 2 * index + 1. Counts of halves or draws, which
// move a position, stay plain numbers.
struct THalfIndex {
    std::uint64_t value;
    friend constexpr bool operator==(THalfIndex, THalfIndex) = default;
};

struct TDrawIndex {
    std::uint64_t value;
    friend constexpr bool operator==(TDrawIndex, TDrawIndex) = default;
};

inline constexpr std::uint64_t kHalvesPerDraw = 2;

constexpr THalfIndex operator+(THalfIndex at, std::uint64_t halves) {
    return {at.value + halves};
}

constexpr TDrawIndex operator+(TDrawIndex at, std::uint64_t draws) {
    return {at.value + draws};
}

constexpr TDrawIndex DrawHolding(THalfIndex half) {
    return {half.value / kHalvesPerDraw};
}

constexpr THalfIndex LowHalfOf(TDrawIndex draw) {
    return {draw.value * kHalvesPerDraw};
}

constexpr bool IsLowHalf(THalfIndex half) {
    return half.value % kHalvesPerDraw == 0;
}

// The counter that a draw mixes: steps of gamma from the key, the first one step past it.
constexpr std::uint64_t CounterOf(std::uint64_t key, TDrawIndex draw) {
    return key + (draw.value + 1) * kGamma;
}

constexpr std::uint64_t Draw(std::uint64_t key, TDrawIndex draw) {
    return Mix64(CounterOf(key, draw));
}

constexpr std::uint32_t Half(std::uint64_t key, THalfIndex half) {
    return static_cast<std::uint32_t>(Draw(key, DrawHolding(half)) >>
                                      (32 * (half.value % kHalvesPerDraw)));
}

// Replacement draws for a rejected draw come from a stream of their own, so that a rejection
// never shifts the draws after it. The side stream has a run of attempts for each half: `at` is
// the rejected half, or the low half of a rejected whole draw.
constexpr std::uint64_t SideDraw(std::uint64_t key, THalfIndex at, std::uint64_t attempt) {
    const std::uint64_t counter = (key ^ kSideTag) + (at.value + 1) * kGamma;
    return Mix64(Mix64(counter) + (attempt + 1) * kGamma);
}

struct TMapped {
    std::uint64_t value;
    bool accepted;
};

// Lemire's multiply-and-reject: value = floor(draw * bound / 2^64), exactly uniform on
// [0, bound) once the draws whose low product half falls below 2^64 mod bound are rejected.
// Needs 1 <= bound <= 2^32, so that a rejection has odds of at most 2^-32.
constexpr TMapped MapToBound(std::uint64_t draw, std::uint64_t bound) {
    const TUint128 product = TUint128{draw} * bound;
    const auto low = static_cast<std::uint64_t>(product);
    const auto value = static_cast<std::uint64_t>(product >> 64);
    if (low < bound) {
        const std::uint64_t threshold = (0 - bound) % bound; // 2^64 mod bound
        if (low < threshold)
            return {value, false};
    }
    return {value, true};
}

// The same method on 32 bits: value = floor(half * bound / 2^32), rejected when the low 32
// bits of the product fall below 2^32 mod bound, this threshold; 0 for bound 2^32. Needs
// 1 <= bound <= 2^32.
constexpr std::uint32_t HalfThreshold(std::uint64_t bound) {
    return static_cast<std::uint32_t>(kMaxBound % bound);
}

// A bound fits in a half when the 32-bit method rejects at most one half in 2^10, rarely enough
// for a vectorised sampler to settle its rejections one by one: its threshold is at most 2^22.
// Since 2^32 mod n < n, that is every bound up to 2^22 (kEveryBoundFitsInHalfUpTo), and above
// that those at or just below 2^32 / k for a whole k, such as 2^32 - 2 and 2^32. Any other
// bound, such as 2 * 10^9 (one half in 15 rejected), takes a whole draw instead, which 64-bit
// Lemire rejects with odds of at most 2^-32. Bound 0 takes a half, whose value it ignores.
inline constexpr std::uint32_t kMostHalfThreshold = std::uint32_t{1} << 22;
inline constexpr std::uint64_t kEveryBoundFitsInHalfUpTo = kMostHalfThreshold;

constexpr bool FitsInHalf(std::uint64_t bound) {
    return bound == 0 || HalfThreshold(bound) <= kMostHalfThreshold;
}

// What a bound implies for drawing, worked out here once: Random, the run's points and the fast
// sampler's block loop all read it.
struct TBoundPlan {
    std::uint64_t bound;          // 0 .. 2^32
    bool fitsInHalf;              // a value takes one half, else the next whole draw
    std::uint32_t halfThreshold;  // for a value from a half, HalfThreshold(bound); 0 for bound 0
    std::uint64_t halvesPerPoint; // x and y: a whole number of draws, 2 or 4 halves
    std::uint64_t drawsPerPoint;  // the same in draws, 1 or 2
};

// Draws a point takes: x and y each a half, so one draw, or each a whole draw.
constexpr std::uint64_t DrawsPerPoint(bool fitsInHalf) {
    return fitsInHalf ? 1 : 2;
}

constexpr TBoundPlan PlanFor(std::uint64_t bound) {
    const bool fits = FitsInHalf(bound);
    const std::uint64_t draws = DrawsPerPoint(fits);
    return {bound, fits, bound == 0 ? 0 : HalfThreshold(bound), draws * kHalvesPerDraw, draws};
}

// The 32-bit method for a bound that fits in a half; bound 0 maps every half to 0.
constexpr TMapped MapHalfToBound(std::uint32_t half, const TBoundPlan& plan) {
    const std::uint64_t product = std::uint64_t{half} * plan.bound;
    return {product >> 32, static_cast<std::uint32_t>(product) >= plan.halfThreshold};
}

// A Random of a bound from position `at`: its value, and the position of the next.
struct TBounded {
    std::uint64_t value;
    THalfIndex next;
};

// The first accepted replacement for the draw rejected at position `at`.
constexpr std::uint64_t Replacement(std::uint64_t key, THalfIndex at, std::uint64_t bound) {
    for (std::uint64_t attempt = 0;; ++attempt)
        if (const TMapped m = MapToBound(SideDraw(key, at, attempt), bound); m.accepted)
            return m.value;
}

// Exactly uniform on [0, bound), 0 for bound 0. A bound that fits in a half takes the half at
// `at`; any other takes the next whole draw, from `at` itself when it is a low half, else from
// the half after.
constexpr TBounded BoundedDraw(std::uint64_t key, THalfIndex at, const TBoundPlan& plan) {
    if (plan.fitsInHalf) {
        const TMapped m = MapHalfToBound(Half(key, at), plan);
        return {m.accepted ? m.value : Replacement(key, at, plan.bound), at + 1};
    }
    const TDrawIndex whole = DrawHolding(at + (at.value % kHalvesPerDraw));
    const TMapped m = MapToBound(Draw(key, whole), plan.bound);
    return {m.accepted ? m.value : Replacement(key, LowHalfOf(whole), plan.bound),
            LowHalfOf(whole + 1)};
}

// A run's points as the generator gives them: point j draws its x and then its y, each a
// Random of the bound 2r, less r. The run starts on a whole draw, and a point takes a whole
// number of draws: for a bound that fits in a half one, x from its low half and y from its high
// half; for any other two, x from the first and y from the second. Made by PointStreamOf, so
// that the plan is the half side's.
struct TPointStream {
    std::uint64_t key;
    TDrawIndex firstDraw;   // the draw whose low half gives point 0 its x
    std::uint64_t halfSide; // r, 0 .. 2^31
    TBoundPlan plan;        // of the bound 2r
};

constexpr TPointStream PointStreamOf(std::uint64_t key, TDrawIndex firstDraw,
                                     std::uint64_t halfSide) {
    return {key, firstDraw, halfSide, PlanFor(2 * halfSide)};
}

// The draw that gives point `point` its x.
constexpr TDrawIndex FirstDrawOf(const TPointStream& stream, std::uint64_t point) {
    return stream.firstDraw + stream.plan.drawsPerPoint * point;
}

// A lattice point of the square of half side r: x and y in -r .. r - 1.
struct TLatticePoint {
    std::int64_t x;
    std::int64_t y;
};

constexpr TLatticePoint PointAt(const TPointStream& stream, std::uint64_t point) {
    const auto halfSide = static_cast<std::int64_t>(stream.halfSide);
    const TBounded x = BoundedDraw(stream.key, LowHalfOf(FirstDrawOf(stream, point)), stream.plan);
    const TBounded y = BoundedDraw(stream.key, x.next, stream.plan);
    return {static_cast<std::int64_t>(x.value) - halfSide,
            static_cast<std::int64_t>(y.value) - halfSide};
}

} // namespace random_draw
