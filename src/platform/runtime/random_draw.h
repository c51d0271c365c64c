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

// The counter that draw `index` mixes: steps of gamma from the key, the first one step past it.
constexpr std::uint64_t CounterOf(std::uint64_t key, std::uint64_t index) {
    return key + (index + 1) * kGamma;
}

constexpr std::uint64_t Draw(std::uint64_t key, std::uint64_t index) {
    return Mix64(CounterOf(key, index));
}

inline constexpr std::uint64_t kHalvesPerDraw = 2;

constexpr std::uint32_t Half(std::uint64_t key, std::uint64_t half) {
    return static_cast<std::uint32_t>(Draw(key, half / kHalvesPerDraw) >> (32 * (half % 2)));
}

// Replacement draws for a rejected draw come from a stream of their own, so that a rejection
// never shifts the draws after it. `index` is the position of the rejected half, or of the
// first half of a rejected whole draw.
constexpr std::uint64_t SideDraw(std::uint64_t key, std::uint64_t index, std::uint64_t attempt) {
    return Mix64(Mix64(CounterOf(key ^ kSideTag, index)) + (attempt + 1) * kGamma);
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
// bits of the product fall below 2^32 mod bound, this threshold; 0 for bound 2^32.
constexpr std::uint32_t HalfThreshold(std::uint64_t bound) {
    return static_cast<std::uint32_t>(kMaxBound % bound);
}

// Needs 1 <= bound <= 2^32; exact at any of them, though its rejections grow common, up to
// nearly one in two, as the bound nears 2^31 from above.
constexpr TMapped MapHalfToBound(std::uint32_t half, std::uint64_t bound) {
    const std::uint64_t product = std::uint64_t{half} * bound;
    return {product >> 32, static_cast<std::uint32_t>(product) >= HalfThreshold(bound)};
}

// A bound is narrow when at most one half in 2^10 is rejected, rarely enough for a vectorised
// sampler to settle its rejections one by one: every bound up to 2^22, and above that those at
// or just below 2^32 / k for a whole k, such as 2^32 - 2 and 2^32. A wide bound, such as
// 2 * 10^9 (one half in 15 rejected), takes a whole draw instead, which 64-bit Lemire rejects
// with odds of at most 2^-32.
inline constexpr std::uint32_t kNarrowThreshold = std::uint32_t{1} << 22;

constexpr bool IsNarrow(std::uint64_t bound) {
    return bound == 0 || HalfThreshold(bound) <= kNarrowThreshold;
}

// A Random of `bound` from position `at`: its value, and the position of the next.
struct TBounded {
    std::uint64_t value;
    std::uint64_t next;
};

// The first accepted replacement for the draw rejected at position `at`.
constexpr std::uint64_t Replacement(std::uint64_t key, std::uint64_t at, std::uint64_t bound) {
    for (std::uint64_t attempt = 0;; ++attempt)
        if (const TMapped m = MapToBound(SideDraw(key, at, attempt), bound); m.accepted)
            return m.value;
}

// Exactly uniform on [0, bound), 0 for bound 0. A narrow bound takes the half at `at`; a wide
// one takes the next whole draw, from `at` itself when it is even, else from the half after.
constexpr TBounded BoundedDraw(std::uint64_t key, std::uint64_t at, std::uint64_t bound) {
    if (bound == 0)
        return {0, at + 1};
    if (IsNarrow(bound)) {
        const TMapped m = MapHalfToBound(Half(key, at), bound);
        return {m.accepted ? m.value : Replacement(key, at, bound), at + 1};
    }
    const std::uint64_t whole = at + at % kHalvesPerDraw;
    const TMapped m = MapToBound(Draw(key, whole / kHalvesPerDraw), bound);
    return {m.accepted ? m.value : Replacement(key, whole, bound), whole + kHalvesPerDraw};
}

// A run's points as the generator gives them: point j draws its x and then its y, each a
// Random of the bound 2r, less r. The run starts on a whole draw, so a point of a narrow bound
// takes one draw, x from its low half and y from its high half, and a point of a wide bound
// takes two, x from the first and y from the second.
struct TPointStream {
    std::uint64_t key;
    std::uint64_t firstDraw; // the draw whose first half gives point 0 its x
    std::uint64_t halfSide;  // r, 0 .. 2^31
};

inline constexpr std::uint64_t kNarrowHalvesPerPoint = 2;
inline constexpr std::uint64_t kWideHalvesPerPoint = 2 * kHalvesPerDraw;

constexpr std::uint64_t HalvesPerPoint(std::uint64_t bound) {
    return IsNarrow(bound) ? kNarrowHalvesPerPoint : kWideHalvesPerPoint;
}

// The position that gives point j its x.
constexpr std::uint64_t HalfOfPoint(const TPointStream& stream, std::uint64_t j) {
    return kHalvesPerDraw * stream.firstDraw + HalvesPerPoint(2 * stream.halfSide) * j;
}

// A lattice point of the square of half side r: x and y in -r .. r - 1.
struct TLatticePoint {
    std::int64_t x;
    std::int64_t y;
};

constexpr TLatticePoint PointAt(const TPointStream& stream, std::uint64_t j) {
    const std::uint64_t bound = 2 * stream.halfSide;
    const auto r = static_cast<std::int64_t>(stream.halfSide);
    const TBounded x = BoundedDraw(stream.key, HalfOfPoint(stream, j), bound);
    const TBounded y = BoundedDraw(stream.key, x.next, bound);
    return {static_cast<std::int64_t>(x.value) - r, static_cast<std::int64_t>(y.value) - r};
}

} // namespace random_draw
