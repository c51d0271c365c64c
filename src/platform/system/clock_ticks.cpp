// The clock of ClockTicks where the standard library's steady clock is the finest one; Windows
// has its own in clock_ticks_windows.cpp.
#include "platform/system/clock_ticks.h"

#include <chrono>

std::uint64_t ClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
