// The block loop on WebAssembly's SIMD128 vectors. Built only where the whole program is
// compiled with -msimd128, so that it is always there to be called.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/simd128_lanes.h"

namespace {

// This copy's unroll: how many registers of 2 points one pass of the loop of halves draws. It must
// divide 32 (a word's 64 points, 2 a register); 4 draws an eighth of a word, since a WebAssembly
// engine schedules the body as one piece over 16 vector registers and spills a long one. It
// changes this copy's speed alone. After a change, `cmake --build --preset web` (the whole tree)
// and `ctest --preset web -L sampler` prove its results unchanged, and `node
// --no-experimental-fetch build/web/bench/block_loop_bench.js 3 400000000 100 simd128` times it.
constexpr int kUnroll = 4;

} // namespace

TBlockOutcome DrawBlockSimd128(std::uint64_t counter, const TBlockParams& params,
                               TBlockValues& values) {
    return block_kernel::DrawBlock<TSimd128Lanes, kUnroll>(counter, params, values);
}
