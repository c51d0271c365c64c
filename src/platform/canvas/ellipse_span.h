// One row of the ellipse inscribed in a box, found in a few steps however large the box is,
// so that drawing a huge, mostly hidden ellipse costs only its visible rows.
#pragma once

#include "platform/canvas/rect.h"

#include <cstdint>

// Columns Left..Right, both included; empty when Left > Right.
struct TSpan {
    int Left;
    int Right;
};

// The pixels of row y whose centres (x + 1/2, y + 1/2) lie on or inside the ellipse inscribed
// in box (normalised, any 64-bit corners), cut to the columns lo..hi.
TSpan EllipseRowSpan(const TRect& box, std::int64_t y, int lo, int hi);
