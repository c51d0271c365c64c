// The extended value against the hardware's own long double, on many seeded values and on the
// hard cases: quotients, bit for bit, against the x87 unit's 80-bit division, and 18-digit
// expansions against glibc's printf of the same value ("%.17Le" is exact and rounds ties to
// even).
//
// The quotients need a long double of the 80-bit format itself; the expansions need one that
// holds every extended value exactly, which a 128-bit long double does too.
// Where the type falls short, or the arithmetic on it does (valgrind does x87 arithmetic in double
// precision), the tests say so and skip.
#include "platform/runtime/decimal_expansion.h"
#include "platform/runtime/extended_value.h"
#include "platform/wide_integer/uint128.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::int32_t kMostPoints = 2147483647;
constexpr std::int32_t kMostNegative = -2147483647 - 1;
constexpr std::uint64_t kE17 = 100'000'000'000'000'000;
constexpr std::uint32_t kSeed = 20261223;

// Every value of the domain, 2^-94 up to (2^64 - 1) 2^65, lies in the normal range of the type.
static_assert(LDBL_MIN_EXP <= kMinExtendedExponent && LDBL_MAX_EXP >= kMaxExtendedExponent + 64);

// What a test asks of long double: that it hold every extended value exactly, or that it be the
// x87's own 80-bit format.
enum class TReferenceNeed { HoldsExtended, X87Format };

// Why long double here cannot be the reference a test needs, or empty when it can. The texts
// are appended, not prefixed: GCC 12 takes a literal put before a string for an overlapping copy
// (-Wrestrict) where long double is double, as on 32-bit Arm.
std::string WhyNoReference(TReferenceNeed need) {
    if (need == TReferenceNeed::X87Format && LDBL_MANT_DIG != 64)
        return std::string("long double has ")
            .append(std::to_string(LDBL_MANT_DIG))
            .append(" significant bits here, not the 64 of the x87's extended format");
    if (LDBL_MANT_DIG < 64)
        return std::string("long double (")
            .append(std::to_string(LDBL_MANT_DIG))
            .append(" significant bits) cannot hold every extended value");
    volatile long double one = 1;
    if (one + std::numeric_limits<long double>::epsilon() == one)
        return "long double arithmetic rounds to fewer bits than the type holds (valgrind does "
               "x87 arithmetic in double precision)";
    return {};
}

// Skips the test, saying why, where long double cannot be its reference.
#define MCPI_SKIP_WITHOUT_REFERENCE(need)                                                          \
    if (const std::string why = WhyNoReference(need); !why.empty())                                \
    GTEST_SKIP() << why

// A random number of exactly `length` bits, 1 <= length <= 64. Drawn at lengths from LengthFrom,
// short operands reach the code as often as long ones.
std::uint64_t OfLength(std::mt19937_64& bits, int length) {
    const std::uint64_t top = std::uint64_t{1} << (length - 1);
    return (bits() & (top - 1)) | top;
}

int LengthFrom(std::mt19937_64& bits, int most) {
    return static_cast<int>(bits() % static_cast<std::uint64_t>(most)) + 1;
}

long double LongDoubleOf(const TExtendedValue& value) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(value.Significand), value.Exponent);
    return value.Negative ? -magnitude : magnitude;
}

// A long double in the domain's range as the extended value nearest below or at it: exact for
// every 80-bit value, truncated to 64 bits for a wider significand.
TExtendedValue ExtendedOf(long double x) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent); // in [0.5, 1)
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64, std::signbit(x)};
}

// The 18 digits and the exponent E of 0.d1d2... x 10^E that printf shows for the value.
TDecimalExpansion PrintedExpansion(const TExtendedValue& value) {
    char text[48]; // "d.<17 digits>e-dddd"
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(LongDoubleOf(value)));
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    return {std::stoull(digits), static_cast<int>(std::strtol(text + 20, nullptr, 10)) + 1};
}

testing::AssertionResult ExpandsAsPrinted(const TExtendedValue& value) {
    const TDecimalExpansion expected = PrintedExpansion(value);
    const TDecimalExpansion expansion = ExpandDecimal(value);
    if (expansion.Digits == expected.Digits && expansion.Exponent == expected.Exponent)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << std::hex << value.Significand << std::dec << " x 2^" << value.Exponent << ": "
           << expansion.Digits << "E" << expansion.Exponent << " instead of " << expected.Digits
           << "E" << expected.Exponent;
}

// Values near D x 10^p for a digit string D, from the C library's own reading of it: the nearest
// one (or the one truncated to 64 bits) and two either side.
void AddNeighbours(std::vector<TExtendedValue>& values, const std::string& digits, long p) {
    const std::string text = digits + "e" + std::to_string(p);
    const TExtendedValue nearest = ExtendedOf(std::strtold(text.c_str(), nullptr));
    const std::uint64_t m = nearest.Significand;
    const std::uint64_t low = m <= 2 ? 1 : m - 2;
    const std::uint64_t high = m >= kAllOnes - 2 ? kAllOnes : m + 2;
    for (std::uint64_t significand = low;; ++significand) {
        values.push_back({significand, nearest.Exponent});
        if (significand == high)
            break;
    }
}

// The hard cases: ties and near ties at the 18th digit, at the 16th, and at the 18th just below
// the 16th (digits 16..19 of 4 9 9 5, where two roundings differ from one); powers of ten and
// their neighbours; the run's extremes; the corners of the domain.
std::vector<TExtendedValue> HardCases() {
    std::mt19937_64 bits(kSeed);
    std::vector<TExtendedValue> values;
    const auto digitsOf = [&](int count) { // a random whole number of exactly `count` digits
        std::string digits(1, static_cast<char>('1' + bits() % 9));
        while (static_cast<int>(digits.size()) < count)
            digits += static_cast<char>('0' + bits() % 10);
        return digits;
    };
    for (int i = 0; i < 3000; ++i) {
        // Where a run's results lie: D x 10^p in [10^(t-1), 10^t), 10^-9 .. 10^38 and so between
        // 2^-31 and 2^128.
        const long t = static_cast<long>(bits() % 47) - 8;
        for (const std::string& d : {digitsOf(18) + "5", digitsOf(15) + "5", digitsOf(15) + "4995"})
            AddNeighbours(values, d, t - static_cast<long>(d.size()));
    }
    for (int i = 0; i < 1000; ++i) {
        // Exact ties: 19-digit whole numbers ending in 5, and halves of odd 19-digit numbers.
        values.push_back({10 * (kE17 + bits() % (9 * kE17)) + 5, 0});
        values.push_back({2 * (kE17 + bits() % (9 * kE17)) + 1, -1});
    }
    for (long p = -9; p <= 38; ++p)
        AddNeighbours(values, "1", p);
    std::uint64_t five = 1; // 10^p = 5^p 2^p exactly while 5^p < 2^64: p <= 27
    for (int p = 0; p <= 27; ++p, five *= 5)
        values.push_back({five, p});
    for (std::uint64_t significand : {std::uint64_t{1}, kTopBit - 1, kTopBit, kAllOnes})
        for (int exponent : {kMinExtendedExponent, kMaxExtendedExponent})
            values.push_back({significand, exponent});
    values.push_back(ExtendedQuotient(4, kMostPoints));
    values.push_back(ExtendedQuotient(1, kMostNegative));
    values.push_back(ExtendedQuotient(TUint128{kMostPoints} << 64, kMostPoints));
    values.push_back(ExtendedQuotient(~TUint128{0}, 1));
    values.push_back(ExtendedQuotient(4 * 62831, 406730));
    return values;
}

TEST(ExpansionAgainstPrintf, HardCases) {
    MCPI_SKIP_WITHOUT_REFERENCE(TReferenceNeed::HoldsExtended);
    const std::vector<TExtendedValue> values = HardCases();
    for (const TExtendedValue& value : values) {
        ASSERT_TRUE(ExpandsAsPrinted(value));
    }
}

// Random significands, of every length one in eight times, at every exponent of the domain.
TEST(ExpansionAgainstPrintf, SeededValues) {
    MCPI_SKIP_WITHOUT_REFERENCE(TReferenceNeed::HoldsExtended);
    std::mt19937_64 bits(kSeed + 1);
    constexpr int kSeeded = 1 << 20;
    constexpr std::uint64_t kExponents = kMaxExtendedExponent - kMinExtendedExponent + 1;
    for (int i = 0; i < kSeeded; ++i) {
        const std::uint64_t significand =
            i % 8 == 0 ? OfLength(bits, LengthFrom(bits, 64)) : bits() | kTopBit;
        const int exponent = static_cast<int>(bits() % kExponents) + kMinExtendedExponent;
        ASSERT_TRUE(ExpandsAsPrinted({significand, exponent}));
    }
}

// Every kind of numerator a run divides, where the x87 unit takes it exactly (64 significant
// bits or fewer): 4k for pi, 4 r^2 k for S, any 64-bit pattern at any position, and multiples of
// the denominator, over denominators of every length and both signs. The wider numerators are
// left to the exact check of extended_value_test.
TEST(QuotientAgainstX87, SeededAndHardCases) {
    MCPI_SKIP_WITHOUT_REFERENCE(TReferenceNeed::X87Format);
    struct TDivision {
        TUint128 numerator;
        std::int32_t denominator;
    };
    std::vector<TDivision> divisions = {
        {0, 7},
        {0, -7},
        {4, kMostPoints},
        {1, kMostNegative},
        {TUint128{kMostPoints} << 64, kMostPoints},
        {kAllOnes, 1},
        {kAllOnes, 3},
        {kAllOnes, kMostNegative},
        {4 * 62831, 406730},
    };
    std::mt19937_64 bits(kSeed + 2);
    constexpr std::size_t kSeeded = 1 << 20;
    const auto fitsTheX87 = [](TUint128 n) { // 64 significant bits or fewer
        while (n != 0 && (static_cast<std::uint64_t>(n) & 1) == 0)
            n = n >> 1;
        return n >> 64 == 0;
    };
    while (divisions.size() < kSeeded) {
        const auto magnitude = static_cast<std::int32_t>(OfLength(bits, LengthFrom(bits, 31)));
        const std::int32_t d = bits() % 2 == 0 ? magnitude : -magnitude;
        const auto k = TUint128{OfLength(bits, LengthFrom(bits, 31))};
        TUint128 n = 0;
        switch (divisions.size() % 4) {
        case 0:
            n = 4 * k;
            break;
        case 1: {
            const auto r = TUint128{OfLength(bits, LengthFrom(bits, 31))};
            n = 4 * r * r * k;
            if (!fitsTheX87(n))
                continue;
            break;
        }
        case 2:
            n = TUint128{OfLength(bits, LengthFrom(bits, 64))} << static_cast<int>(bits() % 65);
            break;
        default:
            n = (TUint128{static_cast<std::uint32_t>(magnitude)} * k)
                << static_cast<int>(bits() % 64);
            break;
        }
        divisions.push_back({n, d});
    }
    // Exact: n has 64 significant bits or fewer, so its two halves add up without rounding.
    const auto longDoubleOf = [](TUint128 n) {
        return std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(n >> 64)), 64) +
               static_cast<long double>(static_cast<std::uint64_t>(n));
    };
    for (const auto& [n, d] : divisions) {
        const TExtendedValue expected = ExtendedOf(longDoubleOf(n) / static_cast<long double>(d));
        const TExtendedValue quotient = ExtendedQuotient(n, d);
        ASSERT_TRUE(quotient.Significand == expected.Significand &&
                    (quotient.Significand == 0 || quotient.Exponent == expected.Exponent) &&
                    quotient.Negative == expected.Negative)
            << static_cast<std::uint64_t>(n >> 64) << " * 2^64 + " << static_cast<std::uint64_t>(n)
            << " / " << d << ": " << std::hex << quotient.Significand << " instead of "
            << expected.Significand << std::dec << ", 2^" << quotient.Exponent << " instead of 2^"
            << expected.Exponent;
    }
}

} // namespace
