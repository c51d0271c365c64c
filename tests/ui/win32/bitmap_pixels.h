// The pixels of a bitmap of the test's own, as the tests compare them with what a window shows:
// a copy of the screen's pixels, or a text drawn the way the system draws a label's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

// The pixels `draw` leaves in a 32-bit bitmap of `width` x `height`, selected into a memory device
// context of the screen's kind, row by row from the top, 0x00RRGGBB.
std::vector<std::uint32_t> BitmapPixels(int width, int height,
                                        const std::function<void(HDC)>& draw);

// A colour of the window system, 0x00BBGGRR, as BitmapPixels gives it.
std::uint32_t PixelOf(COLORREF color);
