// The AVX-512 block loop built once more, over SIMDe's portable AVX-512 and without AVX-512
// flags, so that the tests run the same loop on any processor.
#include "avx512_emulated/block_draw_avx512_emulated.h"

#include "avx512_emulated/immintrin_simde.h"
#include "estimate/sampler/avx512_lanes.h"
#include "estimate/sampler/block_kernel.h"

TBlockOutcome DrawBlockAvx512Emulated(std::uint64_t counter, const TBlockParams& params,
                                      TBlockValues& values) {
    return block_kernel::DrawBlock<TAvx512Lanes>(counter, params, values);
}
