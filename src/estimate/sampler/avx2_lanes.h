// The block loop's lane operations (block_kernel.h) on AVX2 registers, four points a register.
// AVX2 has no 64-bit lane product, so MulLow64 is built from three 32 x 32-bit ones. Only a
// source compiled with -mavx2 includes it.
//
// The type sits in an unnamed namespace: every source that instantiates the block loop over it
// gets its own copy, compiled with that source's instruction set, and no two copies meet when
// the program is linked.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace {

struct TAvx2Lanes {
    using Reg = __m256i;
    static constexpr int kLanes = 4;
    static constexpr bool kDoubtsByWord = false;

    static Reg Broadcast(std::uint64_t v) { return _mm256_set1_epi64x(static_cast<long long>(v)); }
    static Reg Steps(std::uint64_t first, std::uint64_t step) {
        return _mm256_setr_epi64x(
            static_cast<long long>(first), static_cast<long long>(first + step),
            static_cast<long long>(first + 2 * step), static_cast<long long>(first + 3 * step));
    }
    static Reg Add(Reg a, Reg b) { return _mm256_add_epi64(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm256_sub_epi64(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm256_xor_si256(a, b); }
    template <int n>
    static Reg ShiftLeft(Reg a) {
        return _mm256_slli_epi64(a, n);
    }
    template <int n>
    static Reg ShiftRight(Reg a) {
        return _mm256_srli_epi64(a, n);
    }
    // a * b mod 2^64 = aLow bLow + 2^32 (aHigh bLow + aLow bHigh), where the two cross
    // products are needed modulo 2^32 only: one 32-bit product of a and b with its halves
    // swapped gives aLow bHigh in the low half of each lane and aHigh bLow in the high half.
    static Reg MulLow64(Reg a, Reg b) {
        const Reg cross = _mm256_mullo_epi32(a, _mm256_shuffle_epi32(b, 0xb1));
        const Reg highHalf = _mm256_blend_epi32(cross, _mm256_setzero_si256(), 0x55);
        return _mm256_add_epi64(_mm256_mul_epu32(a, b),
                                _mm256_add_epi64(_mm256_slli_epi64(cross, 32), highHalf));
    }
    static Reg MulLow32(Reg a, Reg b) { return _mm256_mul_epu32(a, b); }
    static Reg MulSigned32(Reg a, Reg b) { return _mm256_mul_epi32(a, b); }
    static Reg Sub32(Reg a, Reg b) { return _mm256_sub_epi32(a, b); }
    static Reg Min32(Reg a, Reg b) { return _mm256_min_epu32(a, b); }
    // AVX2 compares signed only: flipping both top bits makes it an unsigned comparison.
    static Reg AddOneIfAbove(Reg count, Reg a, Reg b) {
        const Reg top = Broadcast(std::uint64_t{1} << 63);
        return AddOneIfAboveSigned(count, Xor(a, top), Xor(b, top));
    }
    static Reg AddOneIfAboveSigned(Reg count, Reg a, Reg b) {
        return _mm256_sub_epi64(count, _mm256_cmpgt_epi64(a, b));
    }
    static std::uint64_t Sum(Reg a) {
        const __m128i pair =
            _mm_add_epi64(_mm256_castsi256_si128(a), _mm256_extracti128_si256(a, 1));
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(pair) + _mm_extract_epi64(pair, 1));
    }
    static bool AnyLowHalfZero(Reg a) {
        const Reg zero = _mm256_cmpeq_epi64(_mm256_slli_epi64(a, 32), _mm256_setzero_si256());
        return _mm256_testz_si256(zero, zero) == 0;
    }
    // The same flip for 32-bit halves; the low half's verdict is then moved up to its lane's
    // sign bit, which the mask instruction collects.
    static std::uint32_t LowHalvesBelow(Reg a, std::uint32_t limit) {
        const Reg top = _mm256_set1_epi32(static_cast<int>(0x80000000u));
        const Reg below =
            _mm256_cmpgt_epi32(Xor(_mm256_set1_epi32(static_cast<int>(limit)), top), Xor(a, top));
        return static_cast<std::uint32_t>(
            _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64(below, 32))));
    }
    static void Store(std::uint64_t* to, Reg a) {
        _mm256_storeu_si256(reinterpret_cast<Reg*>(to), a);
    }
};

} // namespace
