// The picture the runs draw on: 200 x 200 pixels of 32-bit colour, origin top-left, y down.
// Every operation takes 64-bit coordinates, clips to the picture, and normalises a box whose
// corners come in the wrong order; what lies outside the picture costs nothing.
#pragma once

#include "platform/canvas/colors.h"
#include "platform/canvas/rect.h"

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

class TCanvas {
public:
    static constexpr int Width = 200;
    static constexpr int Height = 200;

    struct TBrush {
        TColor Color = clWhite;
    };
    // Always one pixel wide and solid.
    struct TPen {
        TColor Color = clBlack;
    };

    // One pixel, read or set through Pixels(x, y); setting one outside the picture is ignored.
    class TPixel {
    public:
        TPixel& operator=(TColor color) {
            canvas_.Store(x_, y_, color);
            return *this;
        }
        operator TColor() const { return std::as_const(canvas_).Pixels(x_, y_); }

    private:
        friend class TCanvas;
        TPixel(TCanvas& canvas, std::int64_t x, std::int64_t y)
            : canvas_(canvas)
            , x_(x)
            , y_(y) {}
        TCanvas& canvas_;
        std::int64_t x_;
        std::int64_t y_;
    };

    TCanvas(); // all white

    TBrush Brush;
    TPen Pen;
    // Called once after each operation that changed pixels; one that falls wholly outside the
    // picture changes nothing and does not call it.
    std::function<void()> OnChange;

    // Fills the box with the brush.
    void FillRect(const TRect& box);
    // Outlines the box with the pen and fills its inside with the brush.
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // The ellipse inscribed in the box: the pixels whose centres lie on or inside it. Those with
    // a 4-neighbour outside it are its outline, drawn with the pen; the rest take the brush.
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    TPixel Pixels(std::int64_t x, std::int64_t y) { return {*this, x, y}; }
    // clNone outside the picture.
    TColor Pixels(std::int64_t x, std::int64_t y) const {
        return Contains(x, y) ? pixels_[y * Width + x] : clNone;
    }

    // The pixels row by row, Width * Height of them, for whoever shows the picture or fills
    // many pixels at once; a writer calls Changed() when done.
    std::span<TColor> Bits() { return pixels_; }
    std::span<const TColor> Bits() const { return pixels_; }
    void Changed() {
        if (OnChange)
            OnChange();
    }

private:
    static constexpr bool Contains(std::int64_t x, std::int64_t y) {
        return static_cast<std::uint64_t>(x) < std::uint64_t{Width} &&
               static_cast<std::uint64_t>(y) < std::uint64_t{Height};
    }
    // Inline: the samplers set one pixel per point, up to 2^31 times a run.
    void Store(std::int64_t x, std::int64_t y, TColor color) {
        if (!Contains(x, y))
            return;
        pixels_[y * Width + x] = color;
        Changed();
    }
    // Columns from .. to - 1 of row y, all within the picture.
    void FillRow(int y, int from, int to, TColor color);

    TColor pixels_[Width * Height];
};
