// What the tests' emulated copy of block_draw_avx512.cpp includes in place of <immintrin.h>:
// SIMDe's portable AVX-512 under the intrinsics' own names, so that the AVX-512 block loop runs
// on any processor, plus what SIMDe 0.7.4 lacks or gets wrong, written here lane by lane from
// the instructions' definitions.
//
// An intrinsic that neither SIMDe nor this file has fails to compile: it is then either
// undeclared, or the compiler's own, which will not inline into code built without AVX-512.
// Add it below with EachLane or MaskOf, the way the others are.
#pragma once

#if defined(__AVX512F__)
#error "the emulated copy is built without AVX-512, or it would not be emulated"
#endif

#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/avx512.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

namespace avx512_emulated {

inline constexpr std::size_t kRegisterBytes = 64;
static_assert(sizeof(simde__m512i) == kRegisterBytes);

template <class Lane>
using TLanes = std::array<Lane, kRegisterBytes / sizeof(Lane)>;

template <class Lane>
TLanes<Lane> LanesOf(simde__m512i a) {
    TLanes<Lane> lanes;
    std::memcpy(lanes.data(), &a, sizeof a);
    return lanes;
}

// The register whose lane i is op(a[i], b[i]), the lanes taken as Lane.
template <class Lane, class Op>
simde__m512i EachLane(simde__m512i a, simde__m512i b, Op op) {
    const TLanes<Lane> x = LanesOf<Lane>(a);
    const TLanes<Lane> y = LanesOf<Lane>(b);
    TLanes<Lane> result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<Lane>(op(x[i], y[i]));
    simde__m512i r;
    std::memcpy(&r, result.data(), sizeof r);
    return r;
}

// The mask whose bit i is test(a[i], b[i]), the lanes taken as Lane.
template <class Mask, class Lane, class Test>
Mask MaskOf(simde__m512i a, simde__m512i b, Test test) {
    const TLanes<Lane> x = LanesOf<Lane>(a);
    const TLanes<Lane> y = LanesOf<Lane>(b);
    static_assert(sizeof(Mask) * 8 == x.size());
    Mask mask = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        mask = static_cast<Mask>(mask | static_cast<Mask>(test(x[i], y[i])) << i);
    return mask;
}

// SIMDe multiplies the lanes as signed, which overflows; modulo 2^64 the product is the same.
inline simde__m512i MulLowEpi64(simde__m512i a, simde__m512i b) {
    return EachLane<std::uint64_t>(a, b, std::multiplies<>());
}

// SIMDe subtracts the lanes as signed 32-bit integers, which overflows; the instruction works
// modulo 2^32.
inline simde__m512i SubEpi32(simde__m512i a, simde__m512i b) {
    return EachLane<std::uint32_t>(a, b, std::minus<>());
}

// The instructions multiply the low 32 bits of each 64-bit lane. SIMDe reads 32-bit element 2i
// for them, which is that half only on a little-endian machine.
inline simde__m512i MulEpu32(simde__m512i a, simde__m512i b) {
    return EachLane<std::uint64_t>(
        a, b, [](std::uint64_t x, std::uint64_t y) { return (x & 0xffffffff) * (y & 0xffffffff); });
}

inline simde__m512i MulEpi32(simde__m512i a, simde__m512i b) {
    return EachLane<std::uint64_t>(a, b, [](std::uint64_t x, std::uint64_t y) {
        return std::int64_t{static_cast<std::int32_t>(x)} * static_cast<std::int32_t>(y);
    });
}

inline simde__mmask8 CmpGtEpu64Mask(simde__m512i a, simde__m512i b) {
    return MaskOf<simde__mmask8, std::uint64_t>(a, b, std::greater<>());
}

inline simde__mmask8 CmpLtEpu64Mask(simde__m512i a, simde__m512i b) {
    return MaskOf<simde__mmask8, std::uint64_t>(a, b, std::less<>());
}

// Modulo 2^64, as the instruction sequence it stands for adds.
inline long long ReduceAddEpi64(simde__m512i a) {
    std::uint64_t sum = 0;
    for (const std::uint64_t lane : LanesOf<std::uint64_t>(a))
        sum += lane;
    return static_cast<long long>(sum);
}

} // namespace avx512_emulated

typedef simde__mmask8 __mmask8;

// Over SIMDe's own name where it has one.
#undef _mm512_mullo_epi64
#define _mm512_mullo_epi64(a, b) avx512_emulated::MulLowEpi64(a, b)
#undef _mm512_sub_epi32
#define _mm512_sub_epi32(a, b) avx512_emulated::SubEpi32(a, b)
#undef _mm512_mul_epu32
#define _mm512_mul_epu32(a, b) avx512_emulated::MulEpu32(a, b)
#undef _mm512_mul_epi32
#define _mm512_mul_epi32(a, b) avx512_emulated::MulEpi32(a, b)
#undef _mm512_cmpgt_epu64_mask
#define _mm512_cmpgt_epu64_mask(a, b) avx512_emulated::CmpGtEpu64Mask(a, b)
#undef _mm512_cmplt_epu64_mask
#define _mm512_cmplt_epu64_mask(a, b) avx512_emulated::CmpLtEpu64Mask(a, b)
#undef _mm512_reduce_add_epi64
#define _mm512_reduce_add_epi64(a) avx512_emulated::ReduceAddEpi64(a)
