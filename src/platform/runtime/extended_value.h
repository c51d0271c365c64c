// The extended-precision value the run's results are computed in: a sign, a 64-bit significand
// and a binary exponent, held in plain integers so that every platform rounds alike, and the one
// operation the run needs to make one, the quotient of two whole numbers rounded once.
#pragma once

#include "platform/wide_integer/uint128.h"

#include <cstdint>

// The binary exponents of the domain: those of the quotients ExtendedQuotient makes, from
// 2^63 x 2^-94 = 1 / 2^31 up to 2^63 x 2^65 = 2^128, to which (2^128 - 1) / 1 rounds. The run
// needs no other, and every Significand x 2^Exponent in this range is also a value of the 80-bit
// extended format, which the tests compare with where the hardware has it.
inline constexpr int kMinExtendedExponent = -94;
inline constexpr int kMaxExtendedExponent = 65;

// (-1)^Negative x Significand x 2^Exponent. The significand need not be normalized: a value with
// its top bit clear is as valid as one with it set, and a zero significand is zero of either
// sign whatever the exponent. ExtendedQuotient makes only normalized values and zeros.
struct TExtendedValue {
    std::uint64_t Significand = 0;
    int Exponent = 0; // kMinExtendedExponent..kMaxExtendedExponent
    bool Negative = false;
};

// numerator / denominator, rounded once to the nearest value with a 64-bit significand, ties to
// even: the division of the extended format, with the numerator taken exactly. Needs
// denominator != 0. The sign is the denominator's, so 0 / -5 is a negative zero.
TExtendedValue ExtendedQuotient(TUint128 numerator, std::int32_t denominator);
