// The clock of ClockTicks in the browser and under node: performance.now(), in nanoseconds. A
// browser coarsens that clock, to a few microseconds where the page is cross-origin isolated and
// to a tenth of a millisecond elsewhere, so two readings in a row may fall in the same step of
// it. Each reading is then one tick past the one before, so that every run seeds anew.
#include "platform/system/clock_ticks.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

std::uint64_t ClockTicks() {
    // Read by the program's one thread alone: the threads of a run never seed.
    static std::uint64_t last = 0;
    const auto now = static_cast<std::uint64_t>(std::llround(emscripten_get_now() * 1e6));
    last = std::max(now, last + 1);
    return last;
}
