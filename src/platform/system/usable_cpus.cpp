// The processors of a Linux process: its affinity mask and its cgroup's quota. Windows has its
// own count in usable_cpus_windows.cpp.
#include "platform/system/usable_cpus.h"

#include "platform/system/cgroup_quota.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

#if defined(__linux__)
std::optional<unsigned> CpusOfAffinityMask() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0)
        return std::nullopt;
    const int count = CPU_COUNT(&mask);
    return count > 0 ? std::optional<unsigned>(static_cast<unsigned>(count)) : std::nullopt;
}

// The tightest quota on the way from this process's cgroup up to the root of the hierarchy,
// each of which limits the cgroups below it.
std::optional<unsigned> CpusOfCgroupQuota() {
    std::ifstream membership("/proc/self/cgroup");
    std::string line;
    std::string path;
    while (std::getline(membership, line))
        if (line.starts_with("0::")) // the unified (v2) hierarchy
            path = line.substr(3);
    if (path.empty())
        return std::nullopt;
    std::optional<unsigned> tightest;
    for (;;) {
        std::ifstream cpuMax("/sys/fs/cgroup" + path + "/cpu.max");
        if (std::getline(cpuMax, line))
            if (const std::optional<unsigned> cpus = CpusOfQuota(line))
                tightest = std::min(tightest.value_or(*cpus), *cpus);
        if (path == "/" || path.empty())
            return tightest;
        path.erase(std::max<std::size_t>(path.rfind('/'), 1));
    }
}
#endif

} // namespace

unsigned UsableCpuCount() {
    unsigned count = std::max(std::thread::hardware_concurrency(), 1u);
#if defined(__linux__)
    count = CpusOfAffinityMask().value_or(count);
    if (const std::optional<unsigned> quota = CpusOfCgroupQuota())
        count = std::min(count, *quota);
#endif
    return count;
}
