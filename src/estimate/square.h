// The square a run draws in: side 2r, centred on pixel (kCentre, kCentre).
#pragma once

#include "platform/canvas/canvas.h"

#include <cstdint>

// The picture's centre pixel, the same in both directions on a square picture.
static_assert(TCanvas::Width == TCanvas::Height);
inline constexpr std::int64_t kCentre = TCanvas::Width / 2;

// Half the side of the square of radius r. A negative radius stands for its magnitude, so
// that it draws, samples and wipes alike; -2^31 gives 2^31, which is why the result is 64-bit.
constexpr std::int64_t HalfSide(std::int32_t r) {
    return r < 0 ? -static_cast<std::int64_t>(r) : r;
}

// True when the point (x, y) of a square of half side r lies on or inside its circle. The
// coordinates lie in -r .. r - 1 with r <= 2^31, so each square is at most 2^62 and their sum,
// up to 2^63 at the corner (-2^31, -2^31), fits only unsigned.
constexpr bool OnOrInsideCircle(std::int64_t x, std::int64_t y, std::int64_t halfSide) {
    return static_cast<std::uint64_t>(x * x) + static_cast<std::uint64_t>(y * y) <=
           static_cast<std::uint64_t>(halfSide * halfSide);
}

constexpr TRect SquareOf(std::int32_t r) {
    const std::int64_t halfSide = HalfSide(r);
    return {kCentre - halfSide, kCentre - halfSide, kCentre + halfSide, kCentre + halfSide};
}
