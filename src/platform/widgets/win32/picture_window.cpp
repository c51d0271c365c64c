// TPictureWindow: the canvas's pixels copied to the screen in WM_PAINT.
#include "platform/widgets/win32/picture_window.h"

#include "platform/canvas/canvas.h"
#include "platform/widgets/image.h"

#include <algorithm>

namespace {

// TColor is 0xAARRGGBB in the processor's byte order, which is the layout of a 32-bit
// device-independent bitmap; rows go from the top, which a negative height says.
BITMAPINFO CanvasLayout() {
    BITMAPINFO layout{};
    layout.bmiHeader.biSize = sizeof layout.bmiHeader;
    layout.bmiHeader.biWidth = TCanvas::Width;
    layout.bmiHeader.biHeight = -TCanvas::Height;
    layout.bmiHeader.biPlanes = 1;
    layout.bmiHeader.biBitCount = 32;
    layout.bmiHeader.biCompression = BI_RGB;
    return layout;
}

} // namespace

TPictureWindow::TPictureWindow(HWND parent, const TImage& image)
    : image_(image) {
    Create({.Name = L"TImage"}, 0, WS_CHILD | WS_VISIBLE, L"", {}, parent);
}

void TPictureWindow::Invalidate() {
    if (invalid_)
        return;
    invalid_ = true;
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT TPictureWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint covers the whole window
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        invalid_ = false;
        return 0;
    }
    default:
        return TWindowBase::HandleMessage(message, wParam, lParam);
    }
}

void TPictureWindow::Paint(HDC dc) const {
    RECT client;
    GetClientRect(Handle(), &client);
    HBRUSH background = GetSysColorBrush(COLOR_BTNFACE);
    const TCanvas* canvas = image_.Picture();
    if (!canvas) {
        FillRect(dc, &client, background);
        return;
    }
    const BITMAPINFO layout = CanvasLayout();
    const void* bits = canvas->Bits().data();
    // On a denser screen each pixel of the picture is a square of whole device pixels, never
    // blended with its neighbours: twice as large at twice the density, as large at one and a
    // half times, with the window's background beside it.
    const int scale =
        std::max(1L, std::min(client.right / TCanvas::Width, client.bottom / TCanvas::Height));
    const int width = TCanvas::Width * scale;
    const int height = TCanvas::Height * scale;
    if (scale == 1) {
        SetDIBitsToDevice(dc, 0, 0, TCanvas::Width, TCanvas::Height, 0, 0, 0, TCanvas::Height, bits,
                          &layout, DIB_RGB_COLORS);
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, 0, 0, width, height, 0, 0, TCanvas::Width, TCanvas::Height, bits, &layout,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    const RECT right{width, 0, client.right, client.bottom};
    const RECT below{0, height, width, client.bottom};
    FillRect(dc, &right, background);
    FillRect(dc, &below, background);
}
