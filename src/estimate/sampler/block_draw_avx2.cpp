// The block loop on AVX2 registers. This file alone is compiled with -mavx2, and it is only
// called once the processor is known to have AVX2.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/avx2_lanes.h"
#include "estimate/sampler/block_kernel.h"

namespace {

// Registers of 4 points drawn a pass of the loop of halves, a divisor of 16: 16, a word's 64 points
// in one run of straight code. It changes this copy's speed alone; after a change, `ctest --preset
// release -L sampler` proves its results unchanged and `build/release/bench/block_loop_bench 3
// 400000000 100 avx2` times it.
constexpr int kUnroll = 16;

} // namespace

TBlockOutcome DrawBlockAvx2(std::uint64_t counter, const TBlockParams& params,
                            TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx2Lanes, kUnroll>(counter, params, values);
}
