// The block-drawing loop written once over a small set of lane-wise operations, so that every
// instruction set runs the same arithmetic: each block_draw_*.cpp supplies the operations for
// its registers and instantiates the loop. The loop calls nothing but those operations, so no
// code compiled for a wider instruction set is shared with the other files.
//
// Each lane carries one draw. The mapping of Lemire's method is split into two 32 x 32-bit
// products, which every instruction set has, instead of one 64 x 64-bit product.
#pragma once

#include "estimate/block_draw.h"
#include "estimate/square.h"
#include "platform/runtime/random_draw.h"

#include <cstdint>

namespace block_kernel {

using random_draw::kGamma;
// The picture's centre column and row, unsigned as the lanes are.
inline constexpr auto kCentre = static_cast<std::uint64_t>(::kCentre);

// random_draw::Mix64, lane by lane.
template <class S>
[[gnu::always_inline]] inline typename S::Reg Mix(typename S::Reg z) {
    using namespace random_draw;
    z = S::MulLow64(S::Xor(z, S::template ShiftRight<kMixShift1>(z)),
                    S::Broadcast(kMixMultiplier1));
    z = S::MulLow64(S::Xor(z, S::template ShiftRight<kMixShift2>(z)),
                    S::Broadcast(kMixMultiplier2));
    return S::Xor(z, S::template ShiftRight<kMixShift3>(z));
}

// Bits 32 .. 95 of draw * bound: the value in the high half, and in the low half the bits that
// are all zero whenever the product's low 64 bits fall below the bound (a possible rejection).
// The sum cannot carry out of 64 bits. Bound 2^32 is the draw itself.
template <class S, bool kFullBound>
[[gnu::always_inline]] inline typename S::Reg Map(typename S::Reg draw, typename S::Reg bound) {
    if constexpr (kFullBound)
        return draw;
    else
        return S::Add(S::MulLow32(S::template ShiftRight<32>(draw), bound),
                      S::template ShiftRight<32>(S::MulLow32(draw, bound)));
}

// |value - r| in the low half: one of the two differences modulo 2^32 is it, the other is
// 2^32 minus it, and it is at most 2^31.
template <class S>
[[gnu::always_inline]] inline typename S::Reg Distance(typename S::Reg value, typename S::Reg r) {
    return S::MinLow32(S::Sub(value, r), S::Sub(r, value));
}

// Whether a block can leave the picture is known per run: when the square lies on it (r <= 100)
// the loop skips the check.
template <class S, bool kFullBound, bool kMayLeavePicture>
[[gnu::always_inline]] inline TBlockOutcome
DrawBlockWith(std::uint64_t counter, const TBlockShape& shape, TBlockValues& values) {
    using R = typename S::Reg;
    const R bound = S::Broadcast(shape.bound);
    const R r = S::Broadcast(shape.r);
    const R rr = S::Broadcast(shape.rr);
    const R toPixel = S::Broadcast(kCentre - shape.r); // modulo 2^32 in the low half
    const R gamma = S::Broadcast(kGamma);
    const R step = S::Broadcast(2 * S::kLanes * kGamma);
    R counterX = S::Steps(counter, 2 * kGamma);
    R lowest = S::Broadcast(~std::uint64_t{0});
    R nearest = S::Broadcast(~std::uint64_t{0});
    R outside = S::Broadcast(0);
    for (int i = 0; i < kBlockPoints; i += S::kLanes) {
        const R x = Map<S, kFullBound>(Mix<S>(counterX), bound);
        const R y = Map<S, kFullBound>(Mix<S>(S::Add(counterX, gamma)), bound);
        counterX = S::Add(counterX, step);
        lowest = S::MinLow32(lowest, S::MinLow32(x, y));
        S::StoreHighHalves(values.x + i, x);
        S::StoreHighHalves(values.y + i, y);
        const R xValue = S::template ShiftRight<32>(x);
        const R yValue = S::template ShiftRight<32>(y);
        const R dx = Distance<S>(xValue, r);
        const R dy = Distance<S>(yValue, r);
        // At most 2 * 2^62: no wrap-around.
        outside = S::AddOneIfAbove(outside, S::Add(S::MulLow32(dx, dx), S::MulLow32(dy, dy)), rr);
        if constexpr (kMayLeavePicture) {
            // Column and row modulo 2^32: a point is on the picture when both are below 200.
            const R farther = S::MaxLow32(S::Add(xValue, toPixel), S::Add(yValue, toPixel));
            nearest = S::MinLow32(nearest, farther);
        }
    }
    return {static_cast<std::uint32_t>(kBlockPoints - S::Sum(outside)), S::AnyLowHalfZero(lowest),
            !kMayLeavePicture || S::AnyLowHalfBelow(nearest, 2 * kCentre)};
}

template <class S>
[[gnu::always_inline]] inline TBlockOutcome
DrawBlockFor(std::uint64_t counter, const TBlockShape& shape, TBlockValues& values) {
    if (shape.bound == std::uint64_t{1} << 32)
        return DrawBlockWith<S, true, true>(counter, shape, values);
    if (shape.r > kCentre)
        return DrawBlockWith<S, false, true>(counter, shape, values);
    return DrawBlockWith<S, false, false>(counter, shape, values);
}

} // namespace block_kernel
