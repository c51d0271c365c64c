// The square a run draws in: side 2r, centred on pixel (kCentre, kCentre).
#pragma once

#include "platform/canvas/canvas.h"

#include <cstdint>

inline constexpr std::int64_t kCentre = 100;

// Half the side of the square of radius r. A negative radius stands for its magnitude, so
// that it draws, samples and wipes alike; -2^31 gives 2^31, which is why the result is 64-bit.
constexpr std::int64_t HalfSide(std::int32_t r) {
    return r < 0 ? -static_cast<std::int64_t>(r) : r;
}

// True when the point (x, y) of a square of half side q lies on or inside its circle. The
// coordinates lie in -q .. q - 1 with q <= 2^31, so each square is at most 2^62 and their sum,
// up to 2^63 at the corner (-2^31, -2^31), fits only unsigned.
constexpr bool OnOrInsideCircle(std::int64_t x, std::int64_t y, std::int64_t q) {
    return static_cast<std::uint64_t>(x * x) + static_cast<std::uint64_t>(y * y) <=
           static_cast<std::uint64_t>(q * q);
}

constexpr TRect SquareOf(std::int32_t r) {
    const std::int64_t q = HalfSide(r);
    return {kCentre - q, kCentre - q, kCentre + q, kCentre + q};
}
