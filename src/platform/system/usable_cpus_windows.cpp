// The processors of a Windows process: its affinity mask, over the processor groups it may use.
// Written on the system's C interface, <windows.h>, which this folder alone below the window
// backend may include.
#include "platform/system/usable_cpus.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>
#include <vector>

namespace {

// The groups holding a thread of this process: more than one only where the process, or the
// system for it, spread its threads.
std::vector<USHORT> GroupsOfProcess() {
    USHORT count = 0;
    GetProcessGroupAffinity(GetCurrentProcess(), &count, nullptr);
    std::vector<USHORT> groups(count);
    if (count == 0 || !GetProcessGroupAffinity(GetCurrentProcess(), &count, groups.data()))
        return {};
    groups.resize(count);
    return groups;
}

// Windows 11 gives a process that nobody has restricted every processor of every group, where
// earlier versions keep its threads in one group. The call it brought with that change tells
// the two apart.
bool ProcessesSpanGroups() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel != nullptr && GetProcAddress(kernel, "GetProcessDefaultCpuSetMasks") != nullptr;
}

unsigned CountOf(DWORD_PTR mask) {
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(mask)));
}

} // namespace

unsigned UsableCpuCount() {
    const unsigned fallback = std::max(std::thread::hardware_concurrency(), 1u);
    DWORD_PTR processMask = 0;
    DWORD_PTR systemMask = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask))
        return fallback;
    if (processMask != 0 && processMask != systemMask) // restricted within its group
        return CountOf(processMask);

    // The masks are 0 where the threads are in several groups already: each of those groups is
    // the process's.
    unsigned count = 0;
    if (const std::vector<USHORT> groups = GroupsOfProcess(); groups.size() > 1)
        for (const USHORT group : groups)
            count += static_cast<unsigned>(GetActiveProcessorCount(group));
    else if (ProcessesSpanGroups())
        count = static_cast<unsigned>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    else
        count = CountOf(systemMask);
    return count > 0 ? count : fallback;
}
