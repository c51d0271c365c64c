// The block loop on AVX2 registers. This file alone is compiled with -mavx2, and it is only
// called once the processor is known to have AVX2.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/avx2_lanes.h"
#include "estimate/sampler/block_kernel.h"

namespace {

// This copy's unroll: how many registers of 4 points one pass of the loop of halves draws. It must
// divide 16 (a word's 64 points, 4 a register); 16 draws the whole word in one run of straight
// code. It changes this copy's speed alone. After a change, `cmake --build --preset release` (the
// whole tree, so that every test of the set is built) and `ctest --preset release -L sampler`
// prove its results unchanged (`-R avx2` for this copy's cases alone), and
// `build/release/bench/block_loop_bench 3 400000000 100 avx2` times it.
constexpr int kUnroll = 16;

} // namespace

TBlockOutcome DrawBlockAvx2(std::uint64_t counter, const TBlockParams& params,
                            TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx2Lanes, kUnroll>(counter, params, values);
}
