// Choosing the generator's draws: its output function run backwards gives the counter that
// mixes to a wanted draw, so that a test can plant a draw Random rejects, or one the fast loops
// must settle with care, exactly where it wants one.
#pragma once

#include "platform/runtime/random_draw.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace planted_draws {

inline std::uint64_t UndoXorShift(std::uint64_t z, int shift) {
    std::uint64_t x = z;
    for (int i = 0; i < 64 / shift; ++i)
        x = z ^ (x >> shift);
    return x;
}

inline std::uint64_t InverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd; // right in 3 bits; each step doubles them
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - odd * inverse;
    return inverse;
}

// Mix64(Unmix(v)) == v.
inline std::uint64_t Unmix(std::uint64_t v) {
    using namespace random_draw;
    std::uint64_t z = UndoXorShift(v, kMixShift3) * InverseOf(kMixMultiplier2);
    z = UndoXorShift(z, kMixShift2) * InverseOf(kMixMultiplier1);
    return UndoXorShift(z, kMixShift1);
}

// The value v of `bits` bits whose product with the bound has `low` for its low `bits` bits; low
// must be a multiple of the bound's power of two.
inline std::uint64_t WithLowProduct(std::uint64_t bound, std::uint64_t low, int bits) {
    const int twos = std::countr_zero(bound);
    const std::uint64_t v = (low >> twos) * InverseOf(bound >> twos);
    return bits == 64 ? v : v & ((std::uint64_t{1} << bits) - 1);
}

// For a threshold t of `bits` bits, the draws (or halves) whose products' low bits are 0, the
// least that Random rejects; the last it rejects; and t itself, the first it accepts, which the
// fast loop still has to settle with care. Reachable low bits are multiples of the bound's
// power of two, as t is; a threshold of 0 rejects nothing.
inline std::vector<std::uint64_t> EdgeDraws(std::uint64_t bound, std::uint64_t threshold,
                                            int bits) {
    if (threshold == 0)
        return {0};
    const std::uint64_t step = bound & (0 - bound);
    return {0, WithLowProduct(bound, threshold - step, bits),
            WithLowProduct(bound, threshold, bits)};
}

// The edge draws of a half for a bound that fits in one, or else of a whole draw (threshold
// 2^64 mod bound).
inline std::vector<std::uint64_t> EdgeDrawsOf(std::uint64_t bound) {
    if (random_draw::FitsInHalf(bound))
        return EdgeDraws(bound, random_draw::HalfThreshold(bound), 32);
    return EdgeDraws(bound, (0 - bound) % bound, 64);
}

} // namespace planted_draws
