// The result text, row by row, against texts worked out by hand from the format rules: 18 digits
// rounded to nearest, then cut to 15 with a sixteenth digit of 5 or more rounding up.
#include "platform/runtime/float_to_str.h"

#include "platform/runtime/number_settings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct ResultTextCase {
    const char* name;
    long double value;
    const char* text;
    const char* separator = ".";
};

void PrintTo(const ResultTextCase& c, std::ostream* os) {
    *os << c.name;
}

const ResultTextCase kResultTextCases[] = {
    // What a run shows.
    {"PiForRadiusZero", 4.0L, "4"},
    {"NoPointInside", 0.0L, "0"},
    {"PiEstimate", 3.14156L, "3.14156"},
    {"PiFromCounts", 3141592.0L / 1000000.0L, "3.141592"},
    {"AreaFromCounts", 31415920000.0L / 1000000.0L, "31415.92"},
    {"AreaOfLargestSquare", 18446744056529682436.0L, "1.84467440565297E19"}, // 4 * (2^31 - 1)^2
    {"PiSevenNinths", 28.0L / 9.0L, "3.11111111111111"},
    // Rounding to 15 digits.
    {"OneThird", 1.0L / 3.0L, "0.333333333333333"},
    {"TwoThirdsRoundsUp", 2.0L / 3.0L, "0.666666666666667"},
    {"SixteenthDigitFiveRoundsUp", 1.2345678901234550L, "1.23456789012346"},
    {"SixteenthDigitFourStays", 1.2345678901234549L, "1.23456789012345"},
    // Digits 16..19 of 4 9 9 7 round to 5 0 0 at 18, which then rounds up; 4 9 9 3 does not.
    {"FourNineNineSevenRoundsUpTwice", 1.2345678901234549970L, "1.23456789012346"},
    {"FourNineNineThreeStays", 1.2345678901234549930L, "1.23456789012345"},
    {"DoubleRoundingCarriesToTen", 9.999999999999994997L, "10"},
    {"DoubleRoundingCarriesToScientific", 999999999999999.4997L, "1E15"},
    {"SingleRoundingStaysFixed", 999999999999999.4993L, "999999999999999"},
    // Carries into a new leading digit.
    {"CarryToTen", 9.9999999999999999L, "10"},
    {"CarryToOne", 0.99999999999999999L, "1"},
    {"CarryInsideFixed", 99999.99999999999L, "100000"},
    {"CarryFromHalfToScientific", 999999999999999.5L, "1E15"},
    {"CarryFromScientificToFixed", 0.000099999999999999999L, "0.0001"},
    {"CarryAcrossExponentMinusTwo", 0.0009999999999999999L, "0.001"},
    // Fixed for -3 <= E <= 15, scientific outside, at both ends.
    {"ExponentMinusTwo", 0.001L, "0.001"},
    {"ExponentMinusThree", 0.0001L, "0.0001"},
    {"ExponentMinusThreeDigits", 0.00012345L, "0.00012345"},
    {"ExponentMinusFour", 0.00001L, "1E-5"},
    {"ExponentMinusFourDigits", 0.000012345L, "1.2345E-5"},
    {"ExponentFifteen", 123456789012345.0L, "123456789012345"},
    {"ExponentFifteenPadded", 1e14L, "100000000000000"},
    {"ExponentSixteen", 1e15L, "1E15"},
    {"ExponentSixteenRoundsUp", 1234567890123456.0L, "1.23456789012346E15"},
    {"ExponentSixteenStays", 1234567890123454.0L, "1.23456789012345E15"},
    {"FixedWithFraction", 12345.678L, "12345.678"},
    {"LargeExponent", 1e100L, "1E100"},
    {"SmallExponent", 1e-100L, "1E-100"},
    {"Largest", LDBL_MAX, "1.18973149535723E4932"},
    {"SmallestSubnormal", LDBL_TRUE_MIN, "3.64519953188247E-4951"},
    // Zero of either sign, negative values, and values the run never makes.
    {"NegativeZero", -0.0L, "0"},
    {"Negative", -2.5L, "-2.5"},
    {"NegativeScientific", -0.00001L, "-1E-5"},
    {"Infinity", std::numeric_limits<long double>::infinity(), "Inf"},
    {"NegativeInfinity", -std::numeric_limits<long double>::infinity(), "-Inf"},
    {"NaN", std::numeric_limits<long double>::quiet_NaN(), "NaN"},
    // The decimal separator, and no thousands separator.
    {"CommaFixed", 3.14156L, "3,14156", ","},
    {"CommaBelowOne", 0.0001L, "0,0001", ","},
    {"CommaScientific", 0.000012345L, "1,2345E-5", ","},
    {"CommaWholeNumber", 31415.0L, "31415", ","},
    {"CommaLargeWhole", 123456789012345.0L, "123456789012345", ","},
    {"TwoByteSeparator", 3.14156L, "3\u066B14156", "\u066B"},
};

class ResultText : public testing::TestWithParam<ResultTextCase> {
protected:
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_P(ResultText, Formats) {
    SetDecimalSeparator(GetParam().separator);
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rules, ResultText, testing::ValuesIn(kResultTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
