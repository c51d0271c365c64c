// The processor count follows the affinity mask, as taskset sets it.
#include "platform/system/usable_cpus.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

// Pins the test to the first `count` processors of its own mask, as `taskset -c` does, and puts
// the mask back afterwards.
class AffinityMask : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof original, &original); }

    bool PinTo(int count) {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        int taken = 0;
        for (std::size_t cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &original)) {
                CPU_SET(cpu, &mask);
                ++taken;
            }
        return CPU_COUNT(&mask) == count && sched_setaffinity(0, sizeof mask, &mask) == 0;
    }

    cpu_set_t original;
};

TEST_F(AffinityMask, BoundsTheCount) {
    const unsigned unpinned = UsableCpuCount();
    EXPECT_GE(unpinned, 1u);
    EXPECT_LE(unpinned, static_cast<unsigned>(CPU_COUNT(&original)));
    for (const int count : {1, 2}) {
        if (count > CPU_COUNT(&original)) {
            GTEST_SKIP() << "the process may use only " << CPU_COUNT(&original) << " processor";
        }
        ASSERT_TRUE(PinTo(count));
        EXPECT_EQ(UsableCpuCount(), std::min(unpinned, static_cast<unsigned>(count)))
            << "pinned to " << count;
    }
}

} // namespace
