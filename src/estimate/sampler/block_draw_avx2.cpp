// The block loop on AVX2 registers. This file alone is compiled with -mavx2, and it is only
// called once the processor is known to have AVX2.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/avx2_lanes.h"
#include "estimate/sampler/block_kernel.h"

TBlockOutcome DrawBlockAvx2(std::uint64_t counter, const TBlockParams& params,
                            TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx2Lanes>(counter, params, values);
}
