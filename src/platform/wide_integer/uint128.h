// The 128-bit unsigned integer of the exact arithmetic (the results' quotients, the generator's
// 64-bit multiply-and-reject, the ellipse's pixel test): the compiler's own where it has one, and
// on targets without one, such as 32-bit ARM and x86, a small class of ours with the same
// arithmetic for what those callers do. MCPI_PORTABLE_UINT128 takes the class everywhere, so that
// the tests prove it on a machine that has both.
#pragma once

#include <compare>
#include <cstdint>

// n / d and n % d, from DivideWithRemainder.
template <class T>
struct TDivided {
    T Quotient;
    std::uint32_t Remainder;
};

// The built-in's arithmetic, modulo 2^128, for +, -, *, ~, &, |, shifts by 0 .. 127 and the
// comparisons, with the built-in's conversions from and to 64 bits. Division is by a 32-bit
// divisor only, through DivideWithRemainder, since no caller divides by more.
class TPortableUint128 {
public:
    constexpr TPortableUint128() = default;
    // Implicit, as the built-in widens a 64-bit value.
    constexpr TPortableUint128(std::uint64_t low)
        : low_(low) {}

    // The low 64 bits, as a cast of the built-in keeps them.
    constexpr explicit operator std::uint64_t() const { return low_; }

    friend constexpr TPortableUint128 operator+(TPortableUint128 a, TPortableUint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + std::uint64_t{low < a.low_}, low};
    }
    friend constexpr TPortableUint128 operator-(TPortableUint128 a, TPortableUint128 b) {
        return {a.high_ - b.high_ - std::uint64_t{a.low_ < b.low_}, a.low_ - b.low_};
    }
    // The cross products reach only the high half, and only their low 64 bits stay there.
    friend constexpr TPortableUint128 operator*(TPortableUint128 a, TPortableUint128 b) {
        const TPortableUint128 low = Product(a.low_, b.low_);
        return {low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_};
    }
    friend constexpr TPortableUint128 operator~(TPortableUint128 a) { return {~a.high_, ~a.low_}; }
    friend constexpr TPortableUint128 operator&(TPortableUint128 a, TPortableUint128 b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr TPortableUint128 operator|(TPortableUint128 a, TPortableUint128 b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    // 0 <= s < 128. A 64-bit shift by 64 or more is undefined, hence the three cases.
    friend constexpr TPortableUint128 operator<<(TPortableUint128 a, int s) {
        if (s == 0)
            return a;
        if (s >= 64)
            return {a.low_ << (s - 64), 0};
        return {a.high_ << s | a.low_ >> (64 - s), a.low_ << s};
    }
    friend constexpr TPortableUint128 operator>>(TPortableUint128 a, int s) {
        if (s == 0)
            return a;
        if (s >= 64)
            return {0, a.high_ >> (s - 64)};
        return {a.high_ >> s, a.low_ >> s | a.high_ << (64 - s)};
    }
    // High half first, so the members compare as the number does.
    friend constexpr bool operator==(TPortableUint128, TPortableUint128) = default;
    friend constexpr auto operator<=>(TPortableUint128, TPortableUint128) = default;

    friend constexpr TDivided<TPortableUint128> DivideWithRemainder(TPortableUint128 n,
                                                                    std::uint32_t d);

private:
    constexpr TPortableUint128(std::uint64_t high, std::uint64_t low)
        : high_(high)
        , low_(low) {}

    // a * b whole, schoolbook on 32-bit halves: each partial product is below 2^64 and the
    // middle sum below 3 * 2^32, so nothing is lost on the way.
    static constexpr TPortableUint128 Product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kLow32 = 0xffffffff;
        const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & kLow32)};
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

// n / d and n % d, d != 0: long division in 32-bit digits, top digit first. Each step divides
// remainder x 2^32 + digit, below d x 2^32 <= 2^64, so 64-bit division serves, and its quotient
// digit is below 2^32.
constexpr TDivided<TPortableUint128> DivideWithRemainder(TPortableUint128 n, std::uint32_t d) {
    const std::uint64_t digits[] = {n.high_ >> 32, n.high_ & 0xffffffff, n.low_ >> 32,
                                    n.low_ & 0xffffffff};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t part = remainder << 32 | digits[i];
        quotient[i] = part / d;
        remainder = part % d;
    }
    return {{quotient[0] << 32 | quotient[1], quotient[2] << 32 | quotient[3]},
            static_cast<std::uint32_t>(remainder)};
}

#if defined(__SIZEOF_INT128__)
constexpr TDivided<unsigned __int128> DivideWithRemainder(unsigned __int128 n, std::uint32_t d) {
    return {n / d, static_cast<std::uint32_t>(n % d)};
}
#endif

#if defined(__SIZEOF_INT128__) && !defined(MCPI_PORTABLE_UINT128)
using TUint128 = unsigned __int128;
#else
using TUint128 = TPortableUint128;
#endif
