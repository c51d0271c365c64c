// Exact unsigned products past 128 bits, for the ellipse's pixel test on boxes up to 2^64 wide:
// a 256-bit value and the full product of two 128-bit factors.
#pragma once

#include "platform/wide_integer/uint128.h"

#include <compare>
#include <cstdint>

struct TUint256 {
    TUint128 High;
    TUint128 Low;
    // High first, so the members compare as the number does.
    friend constexpr auto operator<=>(const TUint256&, const TUint256&) = default;
};

// a * b, exactly. Schoolbook on 64-bit halves: every partial product is below 2^128, and the
// middle sum below 3 * 2^64, so nothing is lost on the way.
constexpr TUint256 WideProduct(TUint128 a, TUint128 b) {
    constexpr int kHalf = 64;
    const auto low = [](TUint128 x) {
        return static_cast<TUint128>(static_cast<std::uint64_t>(x));
    };
    const TUint128 a0 = low(a), a1 = a >> kHalf, b0 = low(b), b1 = b >> kHalf;
    const TUint128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const TUint128 middle = (p00 >> kHalf) + low(p01) + low(p10);
    return {p11 + (p01 >> kHalf) + (p10 >> kHalf) + (middle >> kHalf),
            (middle << kHalf) | low(p00)};
}
