// The block loop on plain 64-bit integers: the copy every processor runs.
#include "estimate/sampler/block_draw.h"

#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/plain_lanes.h"

TBlockOutcome DrawBlockPlain(std::uint64_t counter, const TBlockParams& params,
                             TBlockValues& values) {
    return block_kernel::DrawBlock<TPlainLanes>(counter, params, values);
}
