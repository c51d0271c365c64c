// The instruction sets the fast sampler is compiled for, and which of them this processor runs.
// The default build runs on any x86-64; the widest set the processor has is picked at run time.
#pragma once

#include <string_view>

enum class TInstructionSet {
    Baseline, // plain 64-bit integer code: any x86-64, and other architectures
    Avx2,
    Avx512,
};

inline constexpr TInstructionSet kAllInstructionSets[] = {
    TInstructionSet::Baseline, TInstructionSet::Avx2, TInstructionSet::Avx512};

bool CanRun(TInstructionSet set);
TInstructionSet WidestInstructionSet();
std::string_view NameOf(TInstructionSet set);
