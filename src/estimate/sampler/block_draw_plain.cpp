// The block loop on plain 64-bit integers: the copy every processor runs.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/plain_lanes.h"

namespace {

// This copy's unroll: how many points one pass of the loop of halves draws. It must divide 64 (a
// word's points); 16 draws a quarter of a word, and 4 in a WebAssembly build, whose engine
// schedules the body as one piece and spills a long one (16 runs 4 times slower under node). It
// changes this copy's speed alone. After a change, `cmake --build --preset release` (the whole
// tree, so that every test of the set is built) and `ctest --preset release -L sampler` (or the
// same with `--preset web`) prove its results unchanged, and
// `build/release/bench/block_loop_bench 3 400000000 100 baseline` times it.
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
