// What the processor can run, asked of the compiler's run-time CPU check; the wider sets exist
// only in an x86-64 build (MCPI_X86_KERNELS).
#include "estimate/instruction_set.h"

bool CanRun(TInstructionSet set) {
    switch (set) {
    case TInstructionSet::Baseline:
        return true;
#if MCPI_X86_KERNELS
    // These checks include the operating system's support for the wider registers.
    case TInstructionSet::Avx2:
        return __builtin_cpu_supports("avx2");
    case TInstructionSet::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
#else
    case TInstructionSet::Avx2:
    case TInstructionSet::Avx512:
        return false;
#endif
    }
    return false;
}

TInstructionSet WidestInstructionSet() {
    for (const TInstructionSet set : {TInstructionSet::Avx512, TInstructionSet::Avx2})
        if (CanRun(set))
            return set;
    return TInstructionSet::Baseline;
}

std::string_view NameOf(TInstructionSet set) {
    switch (set) {
    case TInstructionSet::Baseline:
        return "baseline";
    case TInstructionSet::Avx2:
        return "avx2";
    case TInstructionSet::Avx512:
        return "avx512";
    }
    return "";
}
