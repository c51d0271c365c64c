// The run's division, ExtendedQuotient: rows worked out by hand on both sides of every rounding
// decision, then many seeded quotients checked against the definition of rounding to nearest,
// ties to even, by exact multiplication rather than by division.
#include "platform/runtime/extended_value.h"
#include "platform/wide_integer/uint128.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr TUint128 kTwo64 = TUint128{1} << 64;
constexpr std::int32_t kMostPoints = 2147483647;
constexpr std::int32_t kMostNegative = -2147483647 - 1;

struct TQuotientCase {
    const char* name;
    TUint128 numerator;
    std::int32_t denominator;
    TExtendedValue quotient;
};

void PrintTo(const TQuotientCase& c, std::ostream* os) {
    *os << c.name;
}

const TQuotientCase kQuotientCases[] = {
    // Zero of either sign.
    {"ZeroOverPositive", 0, 7, {0, 0, false}},
    {"ZeroOverNegative", 0, -7, {0, 0, true}},
    // Exact quotients.
    {"One", 1, 1, {kTopBit, -63}},
    {"Four", 4, 1, {kTopBit, -61}},
    {"ExactQuarter", 3, 12, {kTopBit, -65}},
    {"AllOnes", kTwo64 - 1, 1, {~std::uint64_t{0}, 0}},
    {"NegativeDenominator", 5, -2, {0xA000000000000000, -62, true}},
    // 1/3 = 0.5555...h: below the cut is 2/3 of a unit (2^65 = 2 mod 3), so up to ...AB.
    {"OneThirdRoundsUp", 1, 3, {0xAAAAAAAAAAAAAAAB, -65}},
    {"TwoThirdsRoundsUp", 2, 3, {0xAAAAAAAAAAAAAAAB, -64}},
    // 1/7 = 0.249249...h: below the cut is 1/7 of a unit (2^66 = 1 mod 7), so down.
    {"OneSeventhRoundsDown", 1, 7, {0x9249249249249249, -66}},
    // 2^64 + 1 and 2^64 + 3 need 65 bits: exactly half way, to the even neighbour, down and up.
    {"TieToEvenDown", kTwo64 + 1, 1, {kTopBit, 1}},
    {"TieToEvenUp", kTwo64 + 3, 1, {kTopBit + 2, 1}},
    // (2^64 + 1) 8 +- 1/(2^31 - 1) and (2^64 + 3) 8 +- 1/(2^31 - 1): the bits of the quotient
    // below the cut are exactly half, and only the remainder says on which side of the tie the
    // quotient lies.
    {"JustPastTieRoundsUp", (kTwo64 + 1) * 8 * kMostPoints + 1, kMostPoints, {kTopBit + 1, 4}},
    {"JustShortOfTieRoundsDown", (kTwo64 + 1) * 8 * kMostPoints - 1, kMostPoints, {kTopBit, 4}},
    {"JustPastOddTieRoundsUp", (kTwo64 + 3) * 8 * kMostPoints + 1, kMostPoints, {kTopBit + 2, 4}},
    {"JustShortOfOddTieRoundsDown",
     (kTwo64 + 3) * 8 * kMostPoints - 1,
     kMostPoints,
     {kTopBit + 1, 4}},
    // 2^128 - 1 rounds up to 2^128: the significand carries into the next binade.
    {"CarryIntoNextBinade", ~TUint128{0}, 1, {kTopBit, 65}},
    {"CarryIntoNextBinadeNegative", ~TUint128{0}, -1, {kTopBit, 65, true}},
    // The extremes of a run. The largest S is 4 r^2 with every point inside, r = -2^31:
    // 2^64 (2^31 - 1) / (2^31 - 1). The smallest nonzero result is 4 / (2^31 - 1) =
    // 2^-29 (1 + 2^-31 + 2^-62 + ...), whose significand keeps 1 + 2^-31 + 2^-62.
    {"LargestRunResult", kTwo64* kMostPoints, kMostPoints, {kTopBit, 1}},
    {"SmallestRunResult", 4, kMostPoints, {0x8000000100000002, -92}},
    {"LargestNumerator", (TUint128{1} << 127) - 1, 1, {kTopBit, 64}},
    {"SmallestMagnitude", 1, kMostNegative, {kTopBit, -94, true}},
    // 4 k / N = 0.61791360361910849951...: the division the result text of a run starts from.
    {"PiOfARun", 4 * 62831, 406730, {0x9E2F95FF4C2E1683, -64}},
    // 4 r^2 k / N for r = 221114890, k = 44352208, N = 56472220: an 83-bit numerator, taken
    // whole. The quotient is 0x886B66C6043D9CDF.959... x 2^-6.
    {"AreaOfARun",
     4 * TUint128{221114890} * 221114890 * 44352208,
     56472220,
     {0x886B66C6043D9CE0, -6}},
};

class Quotient : public testing::TestWithParam<TQuotientCase> {};

TEST_P(Quotient, RoundsOnce) {
    const TQuotientCase& c = GetParam();
    const TExtendedValue q = ExtendedQuotient(c.numerator, c.denominator);
    EXPECT_EQ(q.Significand, c.quotient.Significand);
    EXPECT_EQ(q.Exponent, c.quotient.Exponent);
    EXPECT_EQ(q.Negative, c.quotient.Negative);
}

INSTANTIATE_TEST_SUITE_P(Rules, Quotient, testing::ValuesIn(kQuotientCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A number below 2^256, for comparing the two sides of a quotient's rounding interval.
struct TWide {
    TUint128 High;
    TUint128 Low;
    friend constexpr auto operator<=>(const TWide&, const TWide&) = default;
};

// x * 2^s, for 0 <= s < 128.
TWide Shifted(TUint128 x, int s) {
    return s == 0 ? TWide{0, x} : TWide{x >> (128 - s), x << s};
}

// Whether q is numerator / denominator rounded to nearest, ties to even, as the definition puts
// it: q = m 2^e is normalized, and the exact quotient lies between the midpoints to q's two
// neighbours, on a midpoint only when m is even. In units of 2^(e-2) the midpoints are
// 4m - 2 and 4m + 2, except below m = 2^63, where the neighbour (2^64 - 1) 2^(e-1) is nearer and
// the midpoint is 4m - 1. Each side of "n / d against c 2^(e-2)" is multiplied out exactly: n
// 2^(2-e) < 2^(128+96) against c d < 2^(66+31), or n against c d 2^(e-2) < 2^(97+63).
testing::AssertionResult IsRoundedQuotient(TUint128 n, std::int32_t d, const TExtendedValue& q) {
    if (q.Negative != (d < 0))
        return testing::AssertionFailure() << "wrong sign";
    if (n == 0)
        return q.Significand == 0 ? testing::AssertionSuccess()
                                  : testing::AssertionFailure() << "zero numerator, nonzero result";
    if ((q.Significand & kTopBit) == 0)
        return testing::AssertionFailure() << "not normalized";
    const TUint128 magnitude =
        static_cast<std::uint64_t>(d < 0 ? -std::int64_t{d} : std::int64_t{d});
    const TUint128 m = q.Significand;
    const int scale = 2 - q.Exponent;
    const auto compare = [&](TUint128 units) {
        return scale >= 0 ? Shifted(n, scale) <=> Shifted(units * magnitude, 0)
                          : Shifted(n, 0) <=> Shifted(units * magnitude, -scale);
    };
    const auto low = compare(4 * m - (m == kTopBit ? 1 : 2));
    const auto high = compare(4 * m + 2);
    const bool even = q.Significand % 2 == 0;
    if (low < 0 || (low == 0 && !even))
        return testing::AssertionFailure() << "below the rounding interval";
    if (high > 0 || (high == 0 && !even))
        return testing::AssertionFailure() << "above the rounding interval";
    return testing::AssertionSuccess();
}

// Every way into the rounding step: numerators and denominators of every length and sign,
// exact ties (an odd 65-bit quotient), one unit of the numerator either side of a tie, and exact
// quotients with no remainder at all.
TEST(QuotientSeeded, MatchesTheDefinitionOfRounding) {
    std::mt19937_64 bits(20261223);
    const auto upTo = [&](int length) { // a random number below 2^length, 1 <= length <= 128
        const TUint128 x = (TUint128{bits()} << 64) | bits();
        return length == 128 ? x : x & ((TUint128{1} << length) - 1);
    };
    constexpr int kCases = 1 << 20;
    for (int i = 0; i < kCases; ++i) {
        // A magnitude of exactly `length` bits, either sign; length 32 stands for -2^31.
        const int length = static_cast<int>(bits() % 32) + 1;
        const TUint128 magnitude =
            length == 32 ? TUint128{1} << 31 : upTo(length) | TUint128{1} << (length - 1);
        const auto positive = static_cast<std::int32_t>(static_cast<std::uint64_t>(magnitude));
        const std::int32_t d = length == 32      ? kMostNegative
                               : bits() % 2 == 0 ? positive
                                                 : -positive;
        TUint128 n = 0;
        switch (i % 4) {
        case 0:
            n = upTo(static_cast<int>(bits() % 128) + 1);
            break;
        case 1:
        case 2: {
            // (2m + 1) |d| 2^j < 2^(65 + 31 + 32): the quotient (2m + 1) 2^j has 65 bits.
            const TUint128 tie = 2 * TUint128{bits() | kTopBit} + 1;
            n = (tie * magnitude) << static_cast<int>(bits() % 32);
            if (i % 4 == 2)
                n = bits() % 2 == 0 ? n + 1 : n - 1;
            break;
        }
        default:
            n = magnitude * (upTo(64) << static_cast<int>(bits() % 32));
            break;
        }
        ASSERT_TRUE(IsRoundedQuotient(n, d, ExtendedQuotient(n, d)))
            << "case " << i << ": " << static_cast<std::uint64_t>(n >> 64) << " * 2^64 + "
            << static_cast<std::uint64_t>(n) << " / " << d;
    }
}

} // namespace
