// The AVX-512 block loop compiled a second time, for the tests only, over a portable stand-in for
// the instructions (immintrin_simde.h), so that the tests run it on any processor. The program
// never calls it: DrawBlockFor picks the real one, on processors that have AVX-512.
#pragma once

#include "estimate/sampler/block_draw.h"

#include <cstdint>

TBlockOutcome DrawBlockAvx512Emulated(std::uint64_t counter, const TBlockParams& params,
                                      TBlockValues& values);
