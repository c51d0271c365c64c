// The processors this process may use: the affinity mask and the cgroup quota, on Linux, over
// the count the standard library reports.
#include "platform/system/usable_cpus.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

std::optional<std::uint64_t> ParseCount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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

std::optional<unsigned> CpusOfQuota(std::string_view cpuMax) {
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> quota = ParseCount(cpuMax.substr(0, space));
    const std::optional<std::uint64_t> period = ParseCount(cpuMax.substr(space + 1));
    if (!quota || !period || *period == 0) // "max" is no quota
        return std::nullopt;
    const std::uint64_t cpus = std::max<std::uint64_t>((*quota + *period - 1) / *period, 1);
    return static_cast<unsigned>(std::min<std::uint64_t>(cpus, 1u << 20));
}

unsigned UsableCpuCount() {
    unsigned count = std::max(std::thread::hardware_concurrency(), 1u);
#if defined(__linux__)
    count = CpusOfAffinityMask().value_or(count);
    if (const std::optional<unsigned> quota = CpusOfCgroupQuota())
        count = std::min(count, *quota);
#endif
    return count;
}
