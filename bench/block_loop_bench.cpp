// The longest run's points, r = 100 and N = 2147483647 unless told otherwise, thrown by each
// copy of the block loop this machine runs, on one thread and on every usable one: plain
// standard C++, for the builds that have no Google Benchmark, the WebAssembly one under node
// above all. It prints each copy's median time of its repetitions; a copy's name (baseline,
// simd128, ...) times that copy alone.
// Usage: block_loop_bench [repetitions [N [r [copy]]]]
#include "estimate/point_sampler.h"
#include "estimate/sampler/block_draw.h"
#include "estimate/sampler/instruction_set.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/system/usable_cpus.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double MedianSeconds(int repetitions, TDrawBlock drawBlock, unsigned threads, std::int32_t r,
                     std::int32_t count) {
    std::vector<double> seconds;
    for (int run = 0; run < repetitions; ++run) {
        TCanvas canvas;
        const auto start = std::chrono::steady_clock::now();
        ThrowPointsFastOn(canvas, drawBlock, threads, HalfSide(r), count);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 3;
    const auto count = static_cast<std::int32_t>(argc > 2 ? std::atol(argv[2]) : 2147483647);
    const auto r = static_cast<std::int32_t>(argc > 3 ? std::atol(argv[3]) : 100);
    const std::string only = argc > 4 ? argv[4] : "";
    const unsigned cores = UsableCpuCount();
    std::printf("r = %d, N = %d, median of %d\n", r, count, repetitions);
    for (const TInstructionSet set : kAllInstructionSets) {
        if (!CanRun(set) || (!only.empty() && NameOf(set) != only))
            continue;
        for (const unsigned threads : cores > 1 ? std::vector{1u, cores} : std::vector{1u})
            std::printf("%-8s %2u threads: %.3f s\n", std::string(NameOf(set)).c_str(), threads,
                        MedianSeconds(repetitions, DrawBlockFor(set), threads, r, count));
    }
}
