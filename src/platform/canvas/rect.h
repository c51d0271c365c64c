// The boxes every drawing operation takes, and how a box with its corners swapped is read.
#pragma once

#include <algorithm>
#include <cstdint>

// A box with its left and top edges included and its right and bottom edges left out.
struct TRect {
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Right;
    std::int64_t Bottom;
};

// The same box with Left <= Right and Top <= Bottom: corners given in the wrong order (as a
// negative radius gives them) draw exactly as the box they span.
constexpr TRect Normalized(const TRect& box) {
    return {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom),
            std::max(box.Left, box.Right), std::max(box.Top, box.Bottom)};
}
