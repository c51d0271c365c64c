// The block loop on AVX-512 registers. This file alone is compiled with -mavx512f -mavx512dq,
// and it is only called once the processor is known to have both.
#include "estimate/sampler/block_draw.h"

#include <immintrin.h>

#include "estimate/sampler/avx512_lanes.h"
#include "estimate/sampler/block_kernel.h"

TBlockOutcome DrawBlockAvx512(std::uint64_t counter, const TBlockParams& params,
                              TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx512Lanes>(counter, params, values);
}
