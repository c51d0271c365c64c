// The block loop on WebAssembly's SIMD128 vectors. Built only where the whole program is
// compiled with -msimd128, so that it is always there to be called.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/simd128_lanes.h"

namespace {

// This copy's unroll (block_kernel.h says what it is): 8 registers of 2 points, a quarter of a
// word, since a WebAssembly engine schedules the body as one piece over 16 vector registers and
// spills a long one; 8 ran the longest run faster than 4 in Chromium 156 and node 20 (about 8
// and 12 % on one thread), as fast in Firefox ESR 153, and 16 no faster than 8. After a
// change, `cmake --build --preset web` (the whole tree) and `ctest --preset web -L sampler`
// prove its results unchanged, and `node --no-experimental-fetch
// build/web/bench/block_loop_bench.js 3 400000000 100 simd128` times it.
constexpr int kUnroll = 8;

} // namespace

TBlockOutcome DrawBlockSimd128(std::uint64_t counter, const TBlockParams& params,
                               TBlockValues& values) {
    return block_kernel::DrawBlock<TSimd128Lanes, kUnroll>(counter, params, values);
}
