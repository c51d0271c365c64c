// Our 128-bit class, the form the program takes where the compiler has no 128-bit integer: rows
// worked out by hand at every carry, borrow and seam between the halves, then seeded operands
// against the compiler's own type where it has one, and against the identities of arithmetic
// everywhere, so that a target without that type checks the class too.
#include "platform/wide_integer/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>

namespace {

using THalves = std::pair<std::uint64_t, std::uint64_t>; // high, low

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

constexpr TPortableUint128 Of(std::uint64_t high, std::uint64_t low) {
    return TPortableUint128{high} << 64 | low;
}

template <class T>
THalves HalvesOf(T x) {
    return {static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x)};
}

// Usable where the callers need it, in constant expressions.
static_assert(DivideWithRemainder(Of(kOnes, kOnes), 3).Quotient * 3 == Of(kOnes, kOnes));

TEST(PortableUint128, AddsSubtractsAndMultipliesModulo2To128) {
    struct TCase {
        const char* name;
        TPortableUint128 a, b;
        THalves sum, difference, product;
    };
    const TCase cases[] = {
        {"zero", 0, 0, {0, 0}, {0, 0}, {0, 0}},
        {"carry and borrow at the seam", Of(0, kOnes), 1, {1, 0}, {0, kOnes - 1}, {0, kOnes}},
        {"borrow from the high half", Of(1, 0), 1, {1, 1}, {0, kOnes}, {1, 0}},
        {"wrap around", Of(kOnes, kOnes), 1, {0, 0}, {kOnes, kOnes - 1}, {kOnes, kOnes}},
        {"below zero", 1, 2, {0, 3}, {kOnes, kOnes}, {0, 2}},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1
        {"largest 64-bit square", kOnes, kOnes, {1, kOnes - 1}, {0, 0}, {kOnes - 1, 1}},
        // 2^64 * 2^64 = 2^128, and (2^128 - 1)^2 = 1 modulo 2^128
        {"2^64 squared", Of(1, 0), Of(1, 0), {2, 0}, {0, 0}, {0, 0}},
        {"largest squared", Of(kOnes, kOnes), Of(kOnes, kOnes), {kOnes, kOnes - 1}, {0, 0}, {0, 1}},
        // (2^64 + 1)(2^64 - 1) = 2^128 - 1: the cross product meets the low product's carry.
        {"cross product", Of(1, 1), kOnes, {2, 0}, {0, 2}, {kOnes, kOnes}},
        // (2^64 + 2^32 + 5)(2^64 - 3): carries between the 32-bit quarters, and a cross product.
        {"every quarter",
         Of(1, 0x100000005),
         0xfffffffffffffffd,
         {2, 0x100000002},
         {0, 0x100000008},
         {0x100000001, 0xfffffffcfffffff1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HalvesOf(c.a + c.b), c.sum);
        EXPECT_EQ(HalvesOf(c.a - c.b), c.difference);
        EXPECT_EQ(HalvesOf(c.a * c.b), c.product);
        EXPECT_EQ(HalvesOf(c.b * c.a), c.product);
    }
}

TEST(PortableUint128, ShiftsAcrossTheHalves) {
    struct TCase {
        TPortableUint128 x;
        int s;
        THalves left, right;
    };
    const TCase cases[] = {
        {Of(0x8000000000000001, 0x8000000000000001),
         0,
         {0x8000000000000001, 0x8000000000000001},
         {0x8000000000000001, 0x8000000000000001}},
        {Of(0x8000000000000001, 0x8000000000000001),
         1,
         {3, 2},
         {0x4000000000000000, 0xc000000000000000}},
        {Of(0x0123456789abcdef, 0xfedcba9876543210),
         63,
         {0xff6e5d4c3b2a1908, 0},
         {0, 0x02468acf13579bdf}},
        {Of(0x0123456789abcdef, 0xfedcba9876543210),
         64,
         {0xfedcba9876543210, 0},
         {0, 0x0123456789abcdef}},
        {Of(0x0123456789abcdef, 0xfedcba9876543210),
         68,
         {0xedcba98765432100, 0},
         {0, 0x00123456789abcde}},
        {Of(kOnes, kOnes), 127, {0x8000000000000000, 0}, {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(HalvesOf(c.x << c.s), c.left);
        EXPECT_EQ(HalvesOf(c.x >> c.s), c.right);
    }
}

TEST(PortableUint128, DividesByA32BitDivisor) {
    struct TCase {
        const char* name;
        TPortableUint128 n;
        std::uint32_t d;
        THalves quotient;
        std::uint32_t remainder;
    };
    const TCase cases[] = {
        {"below the divisor", 5, 7, {0, 0}, 5},
        {"by one", Of(kOnes, kOnes), 1, {kOnes, kOnes}, 0},
        // 2^128 - 1 = (2^32 - 1)(2^96 + 2^64 + 2^32 + 1)
        {"every digit's remainder carries",
         Of(kOnes, kOnes),
         0xffffffff,
         {0x100000001, 0x100000001},
         0},
        {"by 2^31", Of(kOnes, kOnes), 0x80000000, {0x1ffffffff, kOnes}, 0x7fffffff},
        {"10^38 by 10^9",
         Of(0x4b3b4ca85a86c47a, 0x098a224000000000),
         1'000'000'000,
         {0x1431e0fae, 0x6d7217caa0000000},
         0},
        {"a remainder in every digit",
         Of(0x0123456789abcdef, 0xfedcba9876543210),
         0xfffffffb,
         {0x1234567, 0x8f5c28f5cba98765},
         0x70a3d709},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [quotient, remainder] = DivideWithRemainder(c.n, c.d);
        EXPECT_EQ(HalvesOf(quotient), c.quotient);
        EXPECT_EQ(remainder, c.remainder);
    }
}

TEST(PortableUint128, ComparesAsTheNumberDoes) {
    EXPECT_LT(Of(0, kOnes), Of(1, 0));
    EXPECT_LT(Of(1, 0), Of(1, 1));
    EXPECT_LT(Of(1, kOnes), Of(2, 0));
    EXPECT_GT(Of(2, 0), Of(1, kOnes));
    EXPECT_EQ(Of(7, 9), Of(7, 9));
    EXPECT_NE(Of(7, 9), Of(9, 7));
    EXPECT_EQ(HalvesOf(~Of(0x00ff00ff00ff00ff, 0)), THalves(0xff00ff00ff00ff00, kOnes));
    EXPECT_EQ(HalvesOf(Of(0xf0, 0x0f) & Of(0x3c, 0x3c)), THalves(0x30, 0x0c));
    EXPECT_EQ(HalvesOf(Of(0xf0, 0x0f) | Of(0x3c, 0x3c)), THalves(0xfc, 0x3f));
}

// Operands whose halves have random lengths, so that zeros, small values and all-ones halves
// come up as often as full ones.
class TOperands {
public:
    explicit TOperands(std::uint64_t seed)
        : bits_(seed) {}

    std::uint64_t Half() {
        const auto length = static_cast<int>(bits_() % 65);
        return length == 0 ? 0 : bits_() >> (64 - length) | (bits_() % 8 == 0 ? kOnes : 0);
    }
    TPortableUint128 Value() { return Of(Half(), Half()); }
    int Shift() { return static_cast<int>(bits_() % 128); }
    std::uint32_t Divisor() {
        const auto length = static_cast<int>(bits_() % 32) + 1;
        return static_cast<std::uint32_t>(bits_() >> (64 - length)) | 1u << (length - 1);
    }

private:
    std::mt19937_64 bits_;
};

constexpr int kSeeded = 1 << 16;

TEST(PortableUint128Seeded, MatchesTheCompilersType) {
#ifndef __SIZEOF_INT128__
    GTEST_SKIP() << "the compiler has no 128-bit integer here";
#else
    using TNative = unsigned __int128;
    const auto native = [](TPortableUint128 x) {
        const auto [high, low] = HalvesOf(x);
        return TNative{high} << 64 | low;
    };
    TOperands operands(20261224);
    for (int i = 0; i < kSeeded; ++i) {
        const TPortableUint128 a = operands.Value(), b = operands.Value();
        const TNative na = native(a), nb = native(b);
        const int s = operands.Shift();
        const std::uint32_t d = operands.Divisor();
        const auto [quotient, remainder] = DivideWithRemainder(a, d);
        const auto [nativeQuotient, nativeRemainder] = DivideWithRemainder(na, d);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_EQ(HalvesOf(a + b), HalvesOf(na + nb));
        ASSERT_EQ(HalvesOf(a - b), HalvesOf(na - nb));
        ASSERT_EQ(HalvesOf(a * b), HalvesOf(na * nb));
        ASSERT_EQ(HalvesOf(a << s), HalvesOf(na << s));
        ASSERT_EQ(HalvesOf(a >> s), HalvesOf(na >> s));
        ASSERT_EQ(HalvesOf(quotient), HalvesOf(na / d));
        ASSERT_EQ(remainder, static_cast<std::uint32_t>(na % d));
        ASSERT_EQ(HalvesOf(nativeQuotient), HalvesOf(quotient));
        ASSERT_EQ(nativeRemainder, remainder);
        ASSERT_EQ(a < b, na < nb);
        ASSERT_EQ(a == b, na == nb);
    }
#endif
}

TEST(PortableUint128Seeded, KeepsTheIdentitiesOfArithmetic) {
    TOperands operands(20261225);
    for (int i = 0; i < kSeeded; ++i) {
        const TPortableUint128 a = operands.Value(), b = operands.Value(), c = operands.Value();
        const int s = operands.Shift();
        const std::uint32_t d = operands.Divisor();
        const auto [quotient, remainder] = DivideWithRemainder(a, d);
        SCOPED_TRACE(testing::Message() << "case " << i);
        ASSERT_EQ(a + b - b, a);
        ASSERT_EQ(a * (b + c), a * b + a * c);
        ASSERT_EQ((a << s) >> s, a & ~TPortableUint128{0} >> s);
        ASSERT_EQ((a >> s) << s, a & ~TPortableUint128{0} << s);
        ASSERT_EQ(quotient * d + remainder, a);
        ASSERT_LT(remainder, d);
        ASSERT_EQ(a<b, b> a);
        ASSERT_EQ(a < b || b < a, a != b);
    }
}

} // namespace
