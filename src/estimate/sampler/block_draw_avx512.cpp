// The block loop on AVX-512 registers. This file alone is compiled with -mavx512f -mavx512dq,
// and it is only called once the processor is known to have both.
#include "estimate/sampler/block_draw.h"

#include <immintrin.h>

#include "estimate/sampler/avx512_lanes.h"
#include "estimate/sampler/block_kernel.h"

namespace {

// Registers of 8 points drawn a pass of the loop of halves, a divisor of 8: 8, a word's 64 points
// in one run of straight code. It changes this copy's speed alone; after a change, `ctest --preset
// release -L sampler` proves its results unchanged (the emulated copy in tests/estimate/sampler/
// keeps its own count) and `build/release/bench/block_loop_bench 3 400000000 100 avx512` times it.
constexpr int kUnroll = 8;

} // namespace

TBlockOutcome DrawBlockAvx512(std::uint64_t counter, const TBlockParams& params,
                              TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx512Lanes, kUnroll>(counter, params, values);
}
