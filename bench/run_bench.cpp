// The longest run a user can ask for, r = 100 and N = 2147483647, from the two texts to both
// results on a canvas, without a window: plain standard C++, so that the Linux build and the
// Windows build (under Wine) time the same run side by side. It prints each run's time, then the
// median, with the block loop and the thread count the run had.
// Usage: run_bench [repetitions [N [r]]]
#include "estimate/estimate_run.h"
#include "estimate/sampler/instruction_set.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/floating_point_unit.h"
#include "platform/system/usable_cpus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    SetExtendedPrecision();
    const int repetitions = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 5;
    const std::string count = argc > 2 ? argv[2] : "2147483647";
    const std::string radius = argc > 3 ? argv[3] : "100";
    std::printf("r = %s, N = %s, %s block loop, %u threads\n", radius.c_str(), count.c_str(),
                std::string(NameOf(WidestInstructionSet())).c_str(), UsableCpuCount());

    std::vector<double> seconds;
    for (int run = 0; run < repetitions; ++run) {
        TCanvas canvas;
        const auto start = std::chrono::steady_clock::now();
        const TRunResults results = PerformRun(radius, count, canvas);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
        std::printf("run %d: %.3f s, S = %s, Pi = %s\n", run + 1, took.count(), results.S.c_str(),
                    results.Pi.c_str());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("median: %.3f s\n", seconds[seconds.size() / 2]);
}
