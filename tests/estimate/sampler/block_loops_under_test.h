// Every copy of the block loop the tests run, named, and for each one this machine cannot run,
// the reason, so that its tests show as skipped with it instead of vanishing. The AVX-512 copy
// is also built emulated, which runs everywhere.
#pragma once

#include "avx512_emulated/block_draw_avx512_emulated.h"
#include "estimate/sampler/block_draw.h"
#include "estimate/sampler/instruction_set.h"

#include <ostream>
#include <string>
#include <vector>

struct TBlockLoopUnderTest {
    std::string name;
    TDrawBlock drawBlock; // null where this machine cannot run it
    std::string whyNot;
};

inline void PrintTo(const TBlockLoopUnderTest& loop, std::ostream* out) {
    *out << loop.name;
}

// Why this machine cannot run the copy for `set`, one of the wider sets.
inline std::string WhyNot(TInstructionSet set) {
    if (set == TInstructionSet::Simd128)
        return "the SIMD128 copy is built for WebAssembly compiled with SIMD128 only";
#if defined(__x86_64__)
    if (set == TInstructionSet::Avx512)
        return "this processor has no AVX-512 (F and DQ); avx512_emulated runs the same loop";
    return "this processor has no AVX2";
#else
    static_cast<void>(set);
    return "the wider copies are built for x86-64 only; avx512_emulated runs the AVX-512 loop";
#endif
}

inline std::vector<TBlockLoopUnderTest> BlockLoopsUnderTest() {
    std::vector<TBlockLoopUnderTest> loops;
    for (const TInstructionSet set : kAllInstructionSets)
        loops.push_back({std::string(NameOf(set)), CanRun(set) ? DrawBlockFor(set) : nullptr,
                         CanRun(set) ? "" : WhyNot(set)});
    loops.push_back({"avx512_emulated", DrawBlockAvx512Emulated, ""});
    return loops;
}
