// The AVX-512 block loop built once more, over SIMDe's portable AVX-512 and without AVX-512
// flags, so that the tests run the same loop on any processor.
#include "avx512_emulated/block_draw_avx512_emulated.h"

#include "avx512_emulated/immintrin_simde.h"
#include "estimate/sampler/avx512_lanes.h"
#include "estimate/sampler/block_kernel.h"

namespace {

// A word's 64 points a pass, as the real copy draws them: the unroll changes no result, so this
// one need not follow that copy's.
constexpr int kUnroll = 8;

} // namespace

TBlockOutcome DrawBlockAvx512Emulated(std::uint64_t counter, const TBlockParams& params,
                                      TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx512Lanes, kUnroll>(counter, params, values);
}
