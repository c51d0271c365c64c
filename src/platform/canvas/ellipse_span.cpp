// The ellipse's row spans in exact integer arithmetic: a binary search with exact 256-bit
// comparisons finds each span's half-width, so no rounding reaches a pixel and the outline is
// the same on every machine.
#include "platform/canvas/ellipse_span.h"

#include "platform/canvas/wide_product.h"

namespace {

// The size of a normalised box along one axis: 1 .. 2^64 - 1, which an int64 may not hold.
std::uint64_t Extent(std::int64_t from, std::int64_t to) {
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}

} // namespace

// The box is w wide and h high. In doubled coordinates from its centre, the pixel (x, y) sits at
// u = 2 (x - Left) + 1 - w and v = 2 (y - Top) + 1 - h, and its centre lies on or inside the
// ellipse when (u / w)^2 + (v / h)^2 <= 1, that is when (|u| h)^2 <= w^2 (h^2 - v^2).
// Bounds: w, h < 2^64 and |u| <= w - 1, |v| <= h - 1, so |u| h, w^2 and h^2 - v^2 are below
// 2^128 and both sides of the comparison below 2^256.
// (No pixel centre lies exactly on the curve: that takes a point a/c, b/c in lowest terms of the
// unit circle with a + c and b + c both odd, so a and b of one parity, which no primitive
// Pythagorean triple has, and |v| < h rules out 0/1, 1/1.)
// Every u of one row has the parity of w + 1; the row is the u from -t to t, t the largest of
// that parity that passes.
TSpan EllipseRowSpan(const TRect& box, std::int64_t y, int lo, int hi) {
    constexpr TSpan kNone{1, 0};
    if (y < box.Top || y >= box.Bottom)
        return kNone;
    const std::uint64_t w = Extent(box.Left, box.Right);
    const std::uint64_t h = Extent(box.Top, box.Bottom);
    // |v| = |2 (y - Top) + 1 - h| < h, from the row's two distances to the box's edges.
    const std::uint64_t above = Extent(box.Top, y), below = h - 1 - above;
    const std::uint64_t v = above > below ? above - below : below - above;
    const TUint128 rest = TUint128{h} * h - TUint128{v} * v;
    const TUint256 bound = WideProduct(TUint128{w} * w, rest);
    const auto passes = [&](std::uint64_t t) {
        const TUint128 th = TUint128{t} * h;
        return WideProduct(th, th) <= bound;
    };

    const std::uint64_t parity = (w & 1) ^ 1;
    const std::uint64_t widest = w - 1;
    // The t that pass are parity, parity + 2, ... up to the largest: search for it among at
    // most 2^63 steps, 64 comparisons a row.
    if (!passes(parity))
        return kNone; // a row at the very top or bottom of a thin, tall box can be empty
    // Steps of 2 above parity: the most known to pass, and the fewest known to fail (or one past
    // all).
    std::uint64_t passing = 0;
    std::uint64_t failing = (widest - parity) / 2 + 1;
    while (failing - passing > 1) {
        const std::uint64_t middle = passing + (failing - passing) / 2;
        if (passes(parity + 2 * middle))
            passing = middle;
        else
            failing = middle;
    }
    const std::uint64_t t = parity + 2 * passing;

    // The span's ends are Left + (widest - t) / 2 and Left + (widest + t) / 2, the second the
    // first plus t since widest and t have the same parity. Both lie in the box, so each fits 64
    // signed bits, and arithmetic modulo 2^64 reaches it exactly whatever the box's corners: the
    // conversion back to signed gives the one value in range.
    const auto left =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(box.Left) + (widest - t) / 2);
    const auto right = static_cast<std::int64_t>(static_cast<std::uint64_t>(left) + t);
    if (right < lo || left > hi)
        return kNone;
    return {left < lo ? lo : static_cast<int>(left), right > hi ? hi : static_cast<int>(right)};
}
