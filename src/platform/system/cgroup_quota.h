// The processors a cgroup v2 CPU quota leaves a Linux process, read from its cpu.max file.
#pragma once

#include <optional>
#include <string_view>

// The processors a cgroup v2 cpu.max line ("quota period", or "max period" for none) allows:
// the quota over the period, rounded up, at least 1. Nothing for no quota or a line that does
// not parse.
std::optional<unsigned> CpusOfQuota(std::string_view cpuMax);
