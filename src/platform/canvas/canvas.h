// The picture the runs draw on: 200 x 200 pixels of 32-bit colour, origin top-left, y down.
// Every operation takes 64-bit coordinates, clips to the picture, and normalises a box whose
// corners come in the wrong order; what lies outside the picture costs nothing.
#pragma once

#include "platform/canvas/colors.h"

#include <cstdint>
#include <functional>
#include <span>

// A box with its left and top edges included and its right and bottom edges left out.
struct TRect {
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Right;
    std::int64_t Bottom;
};

class TCanvas {
public:
    static constexpr int Width = 200;
    static constexpr int Height = 200;

    struct TBrush {
        TColor Color = clWhite;
    };
    struct TPen {
        TColor Color = clBlack;
        int Width = 1;
    };

    // One pixel, read or set through Pixels(x, y); setting one outside the picture is ignored.
    class TPixel {
    public:
        TPixel& operator=(TColor color);
        operator TColor() const;

    private:
        friend class TCanvas;
        TPixel(TCanvas& canvas, std::int64_t x, std::int64_t y) : canvas_(canvas), x_(x), y_(y) {}
        TCanvas& canvas_;
        std::int64_t x_;
        std::int64_t y_;
    };

    TCanvas(); // all white

    TBrush Brush;
    TPen Pen;
    // Called after every change to the pixels.
    std::function<void()> OnChange;

    // Fills the box with the brush.
    void FillRect(const TRect& box);
    // Outlines the box with the pen and fills its inside with the brush.
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // The ellipse inscribed in the box: the pixels whose centres lie on or inside it. Those with
    // a 4-neighbour outside it are its outline, drawn with the pen; the rest take the brush.
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    TPixel Pixels(std::int64_t x, std::int64_t y) { return {*this, x, y}; }
    TColor Pixels(std::int64_t x, std::int64_t y) const;

    // The pixels row by row, Width * Height of them, for whoever shows the picture or fills
    // many pixels at once; a writer calls Changed() when done.
    std::span<TColor> Bits() { return pixels_; }
    std::span<const TColor> Bits() const { return pixels_; }
    void Changed();

private:
    TColor pixels_[Width * Height];
};
