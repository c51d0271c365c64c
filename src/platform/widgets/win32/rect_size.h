// The width and height of a rectangle of the window API, whose right and bottom edges lie outside.
#pragma once

#include <windows.h>

inline int Width(const RECT& box) {
    return box.right - box.left;
}

inline int Height(const RECT& box) {
    return box.bottom - box.top;
}
