// BitmapPixels over a DIB section, whose bits the test reads in place.
#include "bitmap_pixels.h"

std::vector<std::uint32_t> BitmapPixels(int width, int height,
                                        const std::function<void(HDC)>& draw) {
    BITMAPINFO layout{};
    layout.bmiHeader.biSize = sizeof layout.bmiHeader;
    layout.bmiHeader.biWidth = width;
    layout.bmiHeader.biHeight = -height; // rows from the top
    layout.bmiHeader.biPlanes = 1;
    layout.bmiHeader.biBitCount = 32;
    layout.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &layout, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    draw(dc);
    GdiFlush(); // the bits are read directly, past any drawing the system still holds back
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + std::size_t(width) * std::size_t(height));
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    // The fourth byte holds no colour.
    for (auto& pixel : drawn)
        pixel &= 0xffffff;
    return drawn;
}

std::uint32_t PixelOf(COLORREF color) {
    return std::uint32_t{GetRValue(color)} << 16 | std::uint32_t{GetGValue(color)} << 8 |
           GetBValue(color);
}
