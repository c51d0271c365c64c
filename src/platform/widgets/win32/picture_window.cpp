// TPictureWindow: the canvas's pixels copied to the screen in WM_PAINT.
#include "platform/widgets/win32/picture_window.h"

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

TPictureWindow::TPictureWindow(HWND parent) {
    Create({.Name = L"TImage"}, 0, WS_CHILD | WS_VISIBLE, L"", {}, parent);
}

void TPictureWindow::Show(const TCanvas& canvas) {
    canvas_ = &canvas;
    Invalidate();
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
    if (!canvas_) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    const BITMAPINFO layout = CanvasLayout();
    const void* bits = canvas_->Bits().data();
    if (client.right == TCanvas::Width && client.bottom == TCanvas::Height) {
        SetDIBitsToDevice(dc, 0, 0, TCanvas::Width, TCanvas::Height, 0, 0, 0, TCanvas::Height, bits,
                          &layout, DIB_RGB_COLORS);
        return;
    }
    // A denser screen: each pixel of the picture a block of whole device pixels where the scale
    // is whole, never blended with its neighbours.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, TCanvas::Width, TCanvas::Height,
                  bits, &layout, DIB_RGB_COLORS, SRCCOPY);
}
