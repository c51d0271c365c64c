// The block loop on AVX-512 registers. This file alone is compiled with -mavx512f -mavx512dq,
// and it is only called once the processor is known to have both.
#include "estimate/sampler/block_draw.h"

#include <immintrin.h>

#include "estimate/sampler/avx512_lanes.h"
#include "estimate/sampler/block_kernel.h"

namespace {

// This copy's unroll: how many registers of 8 points one pass of the loop of halves draws. It must
// divide 8 (a word's 64 points, 8 a register); 8 draws the whole word in one run of straight code.
// It changes this copy's speed alone (the emulated copy in tests/estimate/sampler/ keeps its own).
// After a change, `cmake --build --preset release` (the whole tree, so that every test of the set
// is built) and `ctest --preset release -L sampler` prove its results unchanged, and
// `build/release/bench/block_loop_bench 3 400000000 100 avx512` times it.
constexpr int kUnroll = 8;

} // namespace

TBlockOutcome DrawBlockAvx512(std::uint64_t counter, const TBlockParams& params,
                              TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx512Lanes, kUnroll>(counter, params, values);
}
