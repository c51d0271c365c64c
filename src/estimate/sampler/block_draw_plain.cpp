// The block loop on plain 64-bit integers: the copy every processor runs.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/plain_lanes.h"

namespace {

// This copy's unroll (block_kernel.h says what it is): 16 registers of one point, a quarter of a
// word; 4 in a WebAssembly build (`--preset web`), whose engine schedules the body as one piece and
// spills a long one: 16 runs 4 times slower under node. After a change, `cmake --build --preset
// release` (the whole tree) and `ctest --preset release -L sampler` prove its results unchanged,
// and `build/release/bench/block_loop_bench 3 400000000 100 baseline` times it.
#if defined(__wasm__)
constexpr int kUnroll = 4;
#else
constexpr int kUnroll = 16;
#endif

} // namespace

TBlockOutcome DrawBlockPlain(std::uint64_t counter, const TBlockParams& params,
                             TBlockValues& values) {
    return block_kernel::DrawBlock<TPlainLanes, kUnroll>(counter, params, values);
}
