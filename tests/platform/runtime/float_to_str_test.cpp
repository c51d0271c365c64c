// The result text, row by row, against texts worked out by hand from the format rules: 18 digits
// rounded to nearest, then cut to 15 with a sixteenth digit of 5 or more rounding up. Then the
// texts of real runs, from their counts.
#include "platform/runtime/float_to_str.h"

#include "platform/runtime/extended_value.h"
#include "platform/runtime/number_settings.h"
#include "platform/wide_integer/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Most rows are quotients, as a run makes them. Their one rounding to 64 bits moves a value by at
// most 2^-63 of it, less than 1.1 units of its 19th significant digit (which is at least 10^-19
// of it), so D / 10^j keeps the 18-digit expansion of D's digits whenever D has 18 digits or
// fewer, or a 19th digit of 3 or 7, 2 units from a tie.
TExtendedValue Q(TUint128 numerator, std::int32_t denominator) {
    return ExtendedQuotient(numerator, denominator);
}

constexpr std::int32_t kBillion = 1'000'000'000;

struct TResultTextCase {
    const char* name;
    TExtendedValue value;
    const char* text;
    const char* separator = ".";
};

void PrintTo(const TResultTextCase& c, std::ostream* os) {
    *os << c.name;
}

const TResultTextCase kResultTextCases[] = {
    // What a run shows.
    {"PiForRadiusZero", Q(4, 1), "4"},
    {"NoPointInside", Q(0, 1), "0"},
    {"PiEstimate", Q(314156, 100000), "3.14156"},
    {"PiFromCounts", Q(4 * 785398, 1000000), "3.141592"},
    {"AreaFromCounts", Q(4 * 10000 * TUint128{785398}, 1000000), "31415.92"},
    // 4 (2^31 - 1)^2 = 18446744056529682436.
    {"AreaOfLargestSquare", Q(4 * TUint128{4611686014132420609}, 1), "1.84467440565297E19"},
    {"PiSevenNinths", Q(28, 9), "3.11111111111111"},
    // 0.61791360361910849951...: 18 digits ...08500, so the 16th rounds up. A 113-bit quotient
    // expands to ...08499 and would show ...08.
    {"SixteenthDigitReachedByTheEighteenth", Q(4 * 62831, 406730), "0.617913603619109"},
    // r = 221114890, k = 44352208, N = 56472220: 4 r^2 k has 83 significant bits, and the exact
    // quotient ...08499.4935 rounds once to ...08499.5, a tie at the 18th digit, so ...609. An
    // exact quotient, or one of the numerator rounded to 64 bits (...08499.48), shows ...608.
    {"WideNumeratorRoundedOnce", Q(4 * TUint128{221114890} * 221114890 * 44352208, 56472220),
     "1.53594743942609E17"},
    // Rounding to 15 digits.
    {"OneThird", Q(1, 3), "0.333333333333333"},
    {"TwoThirdsRoundsUp", Q(2, 3), "0.666666666666667"},
    {"SixteenthDigitFiveRoundsUp", Q(1234567890123455, kBillion), "1234567.89012346"},
    {"SixteenthDigitFourStays", Q(12345678901234549, kBillion), "12345678.9012345"},
    // Digits 16..19 of 4 9 9 7 round to 5 0 0 at 18, which then rounds up; 4 9 9 3 does not.
    {"FourNineNineSevenRoundsUpTwice", Q(1234567890123454997, kBillion), "1234567890.12346"},
    {"FourNineNineThreeStays", Q(1234567890123454993, kBillion), "1234567890.12345"},
    {"DoubleRoundingCarriesToAPowerOfTen", Q(9999999999999994997u, kBillion), "10000000000"},
    {"DoubleRoundingCarriesToScientific", Q(9999999999999994997u, 10000), "1E15"},
    {"SingleRoundingStaysFixed", Q(9999999999999994993u, 10000), "999999999999999"},
    // Carries into a new leading digit.
    {"CarryIntoNewDigit", Q(99999999999999999, kBillion), "100000000"},
    {"CarryToOne", {0xFFFFFFFFFFFFFFF0, -64}, "1"}, // 1 - 2^-60 = 0.99999999999999999913...
    {"CarryFromHalfToScientific", Q(1999999999999999, 2), "1E15"}, // 999999999999999.5
    // The nearest values below 1e-4 and 1e-3: 9.9999999999999999999452...e-5 and
    // 9.9999999999999999995849...e-4.
    {"CarryFromScientificToFixed", {0xD1B71758E219652B, -77}, "0.0001"},
    {"CarryAcrossExponentMinusTwo", {0x83126E978D4FDF3B, -73}, "0.001"},
    // Fixed for -3 <= E <= 15, scientific outside, at both ends.
    {"ExponentMinusTwo", Q(1, 1000), "0.001"},
    {"ExponentMinusThree", Q(1, 10000), "0.0001"},
    {"ExponentMinusThreeDigits", Q(12345, 100000000), "0.00012345"},
    {"ExponentMinusFour", Q(1, 100000), "1E-5"},
    {"ExponentMinusFourDigits", Q(12345, kBillion), "1.2345E-5"},
    {"ExponentFifteen", Q(123456789012345, 1), "123456789012345"},
    {"ExponentFifteenPadded", Q(100000000000000, 1), "100000000000000"},
    {"ExponentSixteen", Q(1000000000000000, 1), "1E15"},
    {"ExponentSixteenRoundsUp", Q(1234567890123456, 1), "1.23456789012346E15"},
    {"ExponentSixteenStays", Q(1234567890123454, 1), "1.23456789012345E15"},
    {"FixedWithFraction", Q(12345678, 1000), "12345.678"},
    // The nearest values to 1e38 and 1e-9: 9.99999999999999999993e37 and
    // 9.99999999999999999981e-10.
    {"LargeExponent", {0x96769950B50D88F4, 63}, "1E38"},
    {"SmallExponent", {0x89705F4136B4A597, -93}, "1E-9"},
    // The largest and smallest values of the domain, (2^64 - 1) 2^65 and 2^-94.
    {"Largest", {~std::uint64_t{0}, kMaxExtendedExponent}, "6.80564733841877E38"},
    {"Smallest", {1, kMinExtendedExponent}, "5.04870979341448E-29"},
    // Zero of either sign, and negative values, which only a zero numerator makes in a run.
    {"NegativeZero", Q(0, -1), "0"},
    {"ZeroWithAnExponent", {0, kMaxExtendedExponent}, "0"},
    {"Negative", Q(5, -2), "-2.5"},
    {"NegativeScientific", Q(1, -100000), "-1E-5"},
    // The decimal separator, and no thousands separator.
    {"CommaFixed", Q(314156, 100000), "3,14156", ","},
    {"CommaBelowOne", Q(1, 10000), "0,0001", ","},
    {"CommaScientific", Q(12345, kBillion), "1,2345E-5", ","},
    {"CommaWholeNumber", Q(31415, 1), "31415", ","},
    {"CommaLargeWhole", Q(123456789012345, 1), "123456789012345", ","},
    {"TwoByteSeparator", Q(314156, 100000), "3\u066B14156", "\u066B"},
};

class ResultText : public testing::TestWithParam<TResultTextCase> {
protected:
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_P(ResultText, Formats) {
    SetDecimalSeparator(GetParam().separator);
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rules, ResultText, testing::ValuesIn(kResultTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs as they ended: r, the count k of points inside and N, and the two texts they showed.
struct TRunCase {
    const char* name;
    std::int32_t r;
    std::int32_t k;
    std::int32_t n;
    const char* s;
    const char* pi;
};

void PrintTo(const TRunCase& c, std::ostream* os) {
    *os << c.name;
}

const TRunCase kRunCases[] = {
    {"FullSquare", 100, 78466, 99991, "31389.2250302527", "3.13892250302527"},
    {"MillionRadius", 1000000, 97214, 123457, "3149728245461.98", "3.14972824546198"},
    {"MostNegativeRadius", -2147483647 - 1, 1649, 2147, "1.41679930030494E19", "3.07219375873312"},
    {"SevenPoints", 37, 3, 7, "2346.85714285714", "1.71428571428571"},
    {"SmallSquare", 20, 318590, 406730, "1253.27367049394", "3.13318417623485"},
    {"NegativeRadius", -3, 750103, 1000003, "27.003626989119", "3.000402998791"},
    {"NegativeCount", 60, 0, -5, "0", "0"},
    {"RadiusZero", 0, 10, 10, "0", "4"},
};

class RunText : public testing::TestWithParam<TRunCase> {};

TEST_P(RunText, ShowsTheRunsResults) {
    const TRunCase& c = GetParam();
    const std::int64_t r = c.r;
    const TUint128 k = static_cast<std::uint32_t>(c.k);
    EXPECT_EQ(FloatToStr(Q(4 * TUint128{static_cast<std::uint64_t>(r * r)} * k, c.n)), c.s);
    EXPECT_EQ(FloatToStr(Q(4 * k, c.n)), c.pi);
}

INSTANTIATE_TEST_SUITE_P(KnownAnswers, RunText, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
