// The block loop's lane operations (block_kernel.h) on AVX-512 registers: eight points a
// register, with the 64-bit lane product of AVX-512DQ and unsigned comparisons into mask
// registers.
//
// It includes no intrinsics itself: its includer brings them first, <immintrin.h> in
// block_draw_avx512.cpp, compiled with -mavx512f -mavx512dq, or a portable stand-in for the
// same names, with which the tests build the loop once more to run it on any processor.
//
// The type sits in an unnamed namespace: every source that instantiates the block loop over it
// gets its own copy, compiled with that source's instruction set, and no two copies meet when
// the program is linked.
#pragma once

#include <cstdint>

namespace {

struct TAvx512Lanes {
    using Reg = __m512i;
    static constexpr int kLanes = 8;
    static constexpr bool kDoubtsByWord = false;

    static Reg Broadcast(std::uint64_t v) { return _mm512_set1_epi64(static_cast<long long>(v)); }
    static Reg Steps(std::uint64_t first, std::uint64_t step) {
        return _mm512_add_epi64(
            Broadcast(first),
            _mm512_mullo_epi64(Broadcast(step), _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7)));
    }
    static Reg Add(Reg a, Reg b) { return _mm512_add_epi64(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm512_sub_epi64(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm512_xor_si512(a, b); }
    template <int n>
    static Reg ShiftLeft(Reg a) {
        return _mm512_slli_epi64(a, n);
    }
    template <int n>
    static Reg ShiftRight(Reg a) {
        return _mm512_srli_epi64(a, n);
    }
    static Reg MulLow64(Reg a, Reg b) { return _mm512_mullo_epi64(a, b); }
    static Reg MulLow32(Reg a, Reg b) { return _mm512_mul_epu32(a, b); }
    static Reg MulSigned32(Reg a, Reg b) { return _mm512_mul_epi32(a, b); }
    static Reg Sub32(Reg a, Reg b) { return _mm512_sub_epi32(a, b); }
    static Reg Min32(Reg a, Reg b) { return _mm512_min_epu32(a, b); }
    static Reg AddOneIfAbove(Reg count, Reg a, Reg b) {
        return _mm512_mask_add_epi64(count, _mm512_cmpgt_epu64_mask(a, b), count, Broadcast(1));
    }
    static Reg AddOneIfAboveSigned(Reg count, Reg a, Reg b) {
        return _mm512_mask_add_epi64(count, _mm512_cmpgt_epi64_mask(a, b), count, Broadcast(1));
    }
    static std::uint64_t Sum(Reg a) {
        return static_cast<std::uint64_t>(_mm512_reduce_add_epi64(a));
    }
    static bool AnyLowHalfZero(Reg a) {
        return _mm512_test_epi64_mask(a, Broadcast(0xffffffff)) != 0xff;
    }
    // A 64-bit comparison of the low halves alone, moved up to the top and the rest cleared,
    // gives one mask bit a lane.
    static std::uint32_t LowHalvesBelow(Reg a, std::uint32_t limit) {
        return _mm512_cmplt_epu64_mask(_mm512_slli_epi64(a, 32),
                                       Broadcast(std::uint64_t{limit} << 32));
    }
    static void Store(std::uint64_t* to, Reg a) { _mm512_storeu_si512(to, a); }
};

} // namespace
