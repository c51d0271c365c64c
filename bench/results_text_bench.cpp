// Time of a run's last two steps, the results' extended-precision quotients and their texts, for
// a small run and for the largest one; and of the quotient alone, the part done in 128-bit
// integers.
#include "estimate/estimate_run.h"
#include "platform/runtime/extended_value.h"
#include "platform/wide_integer/uint128.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct TCounts {
    std::int32_t radius;
    std::int32_t inside;
    std::int32_t count;
};

constexpr TCounts kSmallRun{100, 785'398, 1'000'000};
constexpr TCounts kLargestRun{-2'147'483'647 - 1, 1'686'629'713, 2'147'483'647};

void ResultTexts(benchmark::State& state, TCounts c) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(ResultsOf(c.radius, c.inside, c.count));
    }
}
BENCHMARK_CAPTURE(ResultTexts, small_run, kSmallRun);
BENCHMARK_CAPTURE(ResultTexts, largest_run, kLargestRun);

// 4 r^2 k / N of the largest run: a 126-bit numerator.
void AreaQuotient(benchmark::State& state) {
    std::int32_t count = kLargestRun.count;
    const auto r = std::uint64_t{1} << 31;
    for (auto _ : state) {
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(ExtendedQuotient(4 * TUint128{r * r} * kLargestRun.inside, count));
    }
}
BENCHMARK(AreaQuotient);

} // namespace

BENCHMARK_MAIN();
