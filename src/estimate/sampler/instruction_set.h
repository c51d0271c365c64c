// The instruction sets the fast sampler is compiled for, and which of them this processor runs.
// The default build runs on any x86-64; the widest set the processor has is picked at run time.
// A WebAssembly build has its vector set, SIMD128, when the whole program is compiled for it.
#pragma once

#include <string_view>

enum class TInstructionSet {
    Baseline, // plain 64-bit integer code: any x86-64, and other architectures
    Avx2,
    Avx512,
    Simd128, // WebAssembly's 128-bit vectors
};

inline constexpr TInstructionSet kAllInstructionSets[] = {
    TInstructionSet::Baseline, TInstructionSet::Avx2, TInstructionSet::Avx512,
    TInstructionSet::Simd128};

bool CanRun(TInstructionSet set);
TInstructionSet WidestInstructionSet();
std::string_view NameOf(TInstructionSet set);
