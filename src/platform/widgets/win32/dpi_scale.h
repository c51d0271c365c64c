// The layout is designed at 96 pixels per inch; at other densities every place, size and font
// height is scaled by dpi / 96, as the system asks of a program that declares itself aware of
// each monitor's density.
#pragma once

#include <windows.h>

inline constexpr int kDesignDpi = 96;

inline int Scaled(int value, int dpi) {
    return MulDiv(value, dpi, kDesignDpi);
}

inline RECT ScaledRect(int left, int top, int width, int height, int dpi) {
    const int x = Scaled(left, dpi);
    const int y = Scaled(top, dpi);
    return {x, y, x + Scaled(width, dpi), y + Scaled(height, dpi)};
}

// The density of the monitor the window is on.
inline int WindowDpi(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi ? static_cast<int>(dpi) : kDesignDpi;
}
