// The cgroup quota line, as processors.
#include "platform/system/cgroup_quota.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CpusOfQuota, RoundsTheQuotaUpToWholeProcessors) {
    const struct {
        std::string line;
        std::optional<unsigned> cpus;
    } cases[] = {
        {"max 100000", std::nullopt}, {"200000 100000", 2},     {"150000 100000", 2},
        {"50000 100000", 1},          {"1 100000", 1},          {"100000 100000\n", std::nullopt},
        {"", std::nullopt},           {"100000", std::nullopt}, {"100000 0", std::nullopt},
        {"-5 100000", std::nullopt},
    };
    for (const auto& [line, cpus] : cases)
        EXPECT_EQ(CpusOfQuota(line), cpus) << "'" << line << "'";
}

} // namespace
