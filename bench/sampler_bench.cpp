// Points per second of the samplers at N = 10^8, each also as a ratio to a naive loop timed in
// the same run: a Mersenne Twister with the standard distribution and one pixel store a point,
// the straightforward way to write the run. The naive loop is no part of the program.
#include "estimate/point_sampler.h"
#include "estimate/sampler/fast_sampler.h"
#include "estimate/sampler/instruction_set.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"
#include "platform/system/usable_cpus.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kPoints = 100'000'000;
constexpr std::int32_t kRadii[] = {100, 1'000'000'000, 2'147'483'647};

using TSampler = std::function<TThrowOutcome(TCanvas&, std::int64_t r, std::int32_t count)>;

TThrowOutcome ThrowNaively(TCanvas& canvas, std::int64_t r, std::int32_t count) {
    std::mt19937_64 engine;
    std::uniform_int_distribution<std::int64_t> coordinate(-r, r - 1);
    TThrowOutcome outcome;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t x = coordinate(engine);
        const std::int64_t y = coordinate(engine);
        outcome.last = {x, y};
        canvas.Pixels(x + 100, y + 100) = clBlack;
        if (static_cast<std::uint64_t>(x * x) + static_cast<std::uint64_t>(y * y) <=
            static_cast<std::uint64_t>(r * r))
            ++outcome.inside;
    }
    return outcome;
}

// Points per second of the naive loop, by radius, filled in by its benchmark, which runs first.
std::map<std::int32_t, double> naiveRates;

void Measure(benchmark::State& state, std::int32_t radius, bool naive, const TSampler& sampler) {
    auto canvas = std::make_unique<TCanvas>();
    double seconds = 0;
    for (auto _ : state) {
        RandomizeWith(static_cast<std::uint32_t>(state.iterations()));
        const auto start = std::chrono::steady_clock::now();
        const TThrowOutcome outcome = sampler(*canvas, radius, kPoints);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(outcome);
    }
    const double rate =
        static_cast<double>(kPoints) * static_cast<double>(state.iterations()) / seconds;
    if (naive)
        naiveRates[radius] = rate;
    state.counters["points/s"] = rate;
    if (naiveRates.contains(radius))
        state.counters["x_naive"] = rate / naiveRates[radius];
}

void Register(const std::string& name, std::int32_t radius, bool naive, TSampler sampler) {
    benchmark::RegisterBenchmark(
        (name + "/r:" + std::to_string(radius)).c_str(),
        [=](benchmark::State& state) { Measure(state, radius, naive, sampler); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    // As a run counts them: under taskset, the processors it is given.
    const unsigned cores = UsableCpuCount();
    const std::vector<unsigned> threadCounts = cores > 1 ? std::vector{1u, cores} : std::vector{1u};
    for (const std::int32_t radius : kRadii) {
        Register("naive", radius, true, ThrowNaively);
        Register("one_by_one", radius, false, ThrowPointsOneByOne);
        for (const TInstructionSet set : kAllInstructionSets) {
            if (!CanRun(set))
                continue;
            for (const unsigned threads : threadCounts)
                Register("fast/" + std::string(NameOf(set)) + "/threads:" + std::to_string(threads),
                         radius, false, [=](TCanvas& canvas, std::int64_t r, std::int32_t count) {
                             return ThrowPointsFastOn(canvas, DrawBlockFor(set), threads, r, count);
                         });
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
