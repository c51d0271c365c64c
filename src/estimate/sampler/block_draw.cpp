// The choice of the block loop's copy for an instruction set; the wider copies exist only in an
// x86-64 build (MCPI_X86_KERNELS) or a WebAssembly build with SIMD128 (MCPI_SIMD128_KERNEL).
#include "estimate/sampler/block_draw.h"

TDrawBlock DrawBlockFor(TInstructionSet set) {
    switch (set) {
#if MCPI_X86_KERNELS
    case TInstructionSet::Avx512:
        return DrawBlockAvx512;
    case TInstructionSet::Avx2:
        return DrawBlockAvx2;
#endif
#if MCPI_SIMD128_KERNEL
    case TInstructionSet::Simd128:
        return DrawBlockSimd128;
#endif
    default:
        return DrawBlockPlain;
    }
}
