// What the processor can run, asked of the compiler's run-time CPU check; the wider sets exist
// only in an x86-64 build (MCPI_X86_KERNELS), and SIMD128 only in a WebAssembly build compiled
// for it (MCPI_SIMD128_KERNEL), which no engine without it would load.
#include "estimate/sampler/instruction_set.h"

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
    case TInstructionSet::Simd128:
#if MCPI_SIMD128_KERNEL
        return true;
#else
        return false;
#endif
    }
    return false;
}

TInstructionSet WidestInstructionSet() {
    for (const TInstructionSet set :
         {TInstructionSet::Avx512, TInstructionSet::Avx2, TInstructionSet::Simd128})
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
    case TInstructionSet::Simd128:
        return "simd128";
    }
    return "";
}
