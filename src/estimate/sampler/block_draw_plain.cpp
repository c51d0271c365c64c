// The block loop on plain 64-bit integers: the copy every processor runs.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/plain_lanes.h"

namespace {

// Points drawn a pass of the loop of halves: 16, a quarter of a word. It changes this copy's
// speed alone; after a change, `ctest --preset release -L sampler` proves its results unchanged
// and `build/release/bench/block_loop_bench 3 400000000 100 baseline` times it.
constexpr int kUnroll = 16;

} // namespace

TBlockOutcome DrawBlockPlain(std::uint64_t counter, const TBlockParams& params,
                             TBlockValues& values) {
    return block_kernel::DrawBlock<TPlainLanes, kUnroll>(counter, params, values);
}
