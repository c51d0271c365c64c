// What the canvas tests share: a canvas painted in colours that tell every kind of pixel apart,
// and a pixel-by-pixel comparison of a whole picture that names the first pixels that differ.
#pragma once

#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// Apart from one another and from the white a fresh canvas holds, so that a pen drawn where
// the brush belongs, or a pixel touched that should not be, shows.
inline constexpr TColor kPen = 0xff0000ff;
inline constexpr TColor kBrush = 0xff00ff00;
inline constexpr TColor kBackground = 0xff808080;

// Paints the canvas kBackground and sets its pen to kPen and its brush to kBrush.
inline void UseTestColours(TCanvas& canvas) {
    for (TColor& pixel : canvas.Bits())
        pixel = kBackground;
    canvas.Pen.Color = kPen;
    canvas.Brush.Color = kBrush;
}

// On the heap: a canvas is 160 kB.
inline std::unique_ptr<TCanvas> MakeCanvas() {
    auto canvas = std::make_unique<TCanvas>();
    UseTestColours(*canvas);
    return canvas;
}

// expected(x, y) gives the colour pixel (x, y) must have.
template <typename Expected>
testing::AssertionResult PictureIs(const TCanvas& canvas, Expected expected) {
    std::ostringstream wrong;
    int count = 0;
    for (int y = 0; y < TCanvas::Height; ++y)
        for (int x = 0; x < TCanvas::Width; ++x)
            if (const TColor want = expected(x, y), got = canvas.Pixels(x, y); want != got)
                if (++count <= 5)
                    wrong << " (" << x << ", " << y << ") is " << std::hex << got << " not " << want
                          << std::dec << ";";
    if (count == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " pixels differ:" << wrong.str();
}
