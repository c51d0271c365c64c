// Start-up's floating-point settings, from a unit left as Windows starts a program (53-bit
// significand) and rounding upward: afterwards a 64-bit significand and rounding to nearest,
// with every exception still masked.
#include "platform/runtime/floating_point_unit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

namespace {

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t X87ControlWord() {
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return control;
}

void SetX87ControlWord(std::uint16_t control) {
    __asm__ volatile("fldcw %0" : : "m"(control));
}
#endif

TEST(SetExtendedPrecision, GivesA64BitSignificandRoundingToNearest) {
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
#if defined(__x86_64__) || defined(__i386__)
    const std::uint16_t original = X87ControlWord();
    SetX87ControlWord(0x0A7F); // all exceptions masked, 53-bit significand, rounding upward
#endif

    SetExtendedPrecision();

    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    const std::uint16_t control = X87ControlWord();
    EXPECT_EQ(control & 0x0300, 0x0300) << "precision control, 3 for 64 bits";
    EXPECT_EQ(control & 0x0C00, 0x0000) << "rounding control, 0 for nearest";
    EXPECT_EQ(control & 0x003F, 0x003F) << "exception masks";
    SetX87ControlWord(original);
#endif
    std::fesetround(FE_TONEAREST);
}

} // namespace
