// The block loop's lane operations (block_kernel.h) on WebAssembly's 128-bit vectors (SIMD128),
// two points a register. WebAssembly has a 64-bit lane product but no unsigned 64-bit
// comparison, and its 32 x 32-bit products take the two low 32-bit elements of a register, so
// each lane's low half is moved there first. Only a source compiled with -msimd128 includes it.
//
// The type sits in an unnamed namespace: every source that instantiates the block loop over it
// gets its own copy, compiled with that source's instruction set, and no two copies meet when
// the program is linked.
#pragma once

#include <wasm_simd128.h>

#include <cstdint>

namespace {

struct TSimd128Lanes {
    using Reg = v128_t;
    static constexpr int kLanes = 2;
    static constexpr bool kDoubtsByWord = true;

    static Reg Broadcast(std::uint64_t v) { return wasm_u64x2_splat(v); }
    static Reg Steps(std::uint64_t first, std::uint64_t step) {
        return wasm_u64x2_make(first, first + step);
    }
    static Reg Add(Reg a, Reg b) { return wasm_i64x2_add(a, b); }
    static Reg Sub(Reg a, Reg b) { return wasm_i64x2_sub(a, b); }
    static Reg Xor(Reg a, Reg b) { return wasm_v128_xor(a, b); }
    template <int n>
    static Reg ShiftLeft(Reg a) {
        return wasm_i64x2_shl(a, n);
    }
    template <int n>
    static Reg ShiftRight(Reg a) {
        return wasm_u64x2_shr(a, n);
    }
    static Reg MulLow64(Reg a, Reg b) { return wasm_i64x2_mul(a, b); }
    // A value the compiler cannot see into. Without it, it takes an extended operand's
    // extension out of the loop, and what is left of the 32 x 32-bit product no longer matches
    // the instruction: it becomes a 64 x 64-bit one, which costs the engine several times more.
    static Reg Opaque(Reg a) {
        __asm__("" : "+r"(a));
        return a;
    }
    // Elements 0 and 2, the lanes' low halves, to elements 0 and 1.
    static Reg LowHalves(Reg a) { return wasm_i32x4_shuffle(a, a, 0, 2, 0, 2); }
    static Reg MulLow32(Reg a, Reg b) {
        return wasm_u64x2_extmul_low_u32x4(Opaque(LowHalves(a)), Opaque(LowHalves(b)));
    }
    static Reg MulSigned32(Reg a, Reg b) {
        return wasm_i64x2_extmul_low_i32x4(Opaque(LowHalves(a)), Opaque(LowHalves(b)));
    }
    static Reg Sub32(Reg a, Reg b) { return wasm_i32x4_sub(a, b); }
    static Reg Min32(Reg a, Reg b) { return wasm_u32x4_min(a, b); }
    // Flipping both top bits makes the signed comparison an unsigned one.
    static Reg AddOneIfAbove(Reg count, Reg a, Reg b) {
        const Reg top = Broadcast(std::uint64_t{1} << 63);
        return AddOneIfAboveSigned(count, Xor(a, top), Xor(b, top));
    }
    static Reg AddOneIfAboveSigned(Reg count, Reg a, Reg b) {
        return wasm_i64x2_sub(count, wasm_i64x2_gt(a, b));
    }
    static std::uint64_t Sum(Reg a) {
        return wasm_u64x2_extract_lane(a, 0) + wasm_u64x2_extract_lane(a, 1);
    }
    static bool AnyLowHalfZero(Reg a) {
        return wasm_v128_any_true(wasm_i64x2_eq(wasm_i64x2_shl(a, 32), wasm_i64x2_splat(0)));
    }
    // The low half's verdict moved up to its lane's top bit, which the mask collects.
    static std::uint32_t LowHalvesBelow(Reg a, std::uint32_t limit) {
        const Reg below = wasm_u32x4_lt(a, wasm_u32x4_splat(limit));
        return wasm_i64x2_bitmask(wasm_i64x2_shl(below, 32));
    }
    static void Store(std::uint64_t* to, Reg a) { wasm_v128_store(to, a); }
};

} // namespace
