// The clock of ClockTicks on Windows: the performance counter, and the millisecond tick count
// where that fails. Written on the system's C interface, <windows.h>, which this folder alone
// below the window backend may include.
#include "platform/system/clock_ticks.h"

#include <windows.h>

std::uint64_t ClockTicks() {
    LARGE_INTEGER counter;
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint64_t>(counter.QuadPart);
    return GetTickCount();
}
