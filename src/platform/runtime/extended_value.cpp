// The quotient of two whole numbers, rounded once to 64 significant bits, in integer arithmetic.
#include "platform/runtime/extended_value.h"

#include <bit>
#include <cassert>

namespace {

int LeadingZeros(TUint128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

} // namespace

TExtendedValue ExtendedQuotient(TUint128 numerator, std::int32_t denominator) {
    assert(denominator != 0);
    const bool negative = denominator < 0;
    if (numerator == 0)
        return {0, 0, negative};
    // |denominator| <= 2^31: -2^31 has no magnitude in 32 signed bits.
    const auto divisor = static_cast<std::uint32_t>(negative ? -std::int64_t{denominator}
                                                             : std::int64_t{denominator});

    // numerator x 2^shift has its top bit at bit 127, so with 1 <= divisor <= 2^31 the integer
    // quotient lies in [2^96, 2^128): always at least 97 bits, the 64 kept and 33 or more below
    // them, the highest of which is the rounding bit. The remainder of the division is the
    // sticky part: whatever lies below the lowest bit of the quotient.
    const int shift = LeadingZeros(numerator);
    const TUint128 scaled = numerator << shift;
    const auto [quotient, remainder] = DivideWithRemainder(scaled, divisor);
    const bool inexact = remainder != 0;

    int dropped = 64 - LeadingZeros(quotient); // 33..64
    auto significand = static_cast<std::uint64_t>(quotient >> dropped);
    const TUint128 below = quotient & ((TUint128{1} << dropped) - 1);
    const TUint128 half = TUint128{1} << (dropped - 1);
    // Past half way up. Half way by the bits dropped is past it with a remainder, and exactly
    // half way, to the even neighbour, without one.
    if (below > half || (below == half && (inexact || (significand & 1) != 0))) {
        if (++significand == 0) { // 2^64 - 1 carried out: 2^64 = 2^63 x 2
            significand = std::uint64_t{1} << 63;
            ++dropped;
        }
    }
    // The result is significand x 2^(dropped - shift), with shift <= 127 and 33 <= dropped <= 65:
    // exponents from -94 (1 / 2^31) up to 65 ((2^128 - 1) / 1, which rounds to 2^128).
    return {significand, dropped - shift, negative};
}
