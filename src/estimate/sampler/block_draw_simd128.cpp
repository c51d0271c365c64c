// The block loop on WebAssembly's SIMD128 vectors. Built only where the whole program is
// compiled with -msimd128, so that it is always there to be called.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/simd128_lanes.h"

TBlockOutcome DrawBlockSimd128(std::uint64_t counter, const TBlockParams& params,
                               TBlockValues& values) {
    return block_kernel::DrawBlock<TSimd128Lanes>(counter, params, values);
}
