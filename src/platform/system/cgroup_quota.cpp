// The quota line of a cgroup v2 cpu.max file, as processors.
#include "platform/system/cgroup_quota.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

std::optional<std::uint64_t> ParseCount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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
