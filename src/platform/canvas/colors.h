// Colours as 0xAARRGGBB with opaque alpha, the layout the window shows without converting.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0xff000000;
inline constexpr TColor clWhite = 0xffffffff;
// No colour at all (transparent): what a pixel outside the picture reads as.
inline constexpr TColor clNone = 0x00000000;
