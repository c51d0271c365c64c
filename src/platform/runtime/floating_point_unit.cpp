// Extended precision and rounding to nearest: the standard library's rounding call for every
// unit, and the x87 control word, which the standard has no call for, written directly.
#include "platform/runtime/floating_point_unit.h"

#include <cfenv>
#include <cstdint>

void SetExtendedPrecision() {
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    // x87 control word: bits 8-9 the precision (3 for a 64-bit significand), bits 10-11 the
    // rounding (0 for nearest).
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>((control & ~0x0F00u) | 0x0300u);
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}
