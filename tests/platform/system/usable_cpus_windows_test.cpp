// The processor count on Windows follows the process's affinity mask, as SetProcessAffinityMask
// or `start /affinity` sets it, and is every active processor where nothing restricts it. The
// test sets the mask through the system's C interface, <windows.h>.
#include "platform/system/usable_cpus.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <bit>

namespace {

unsigned CountOf(DWORD_PTR mask) {
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(mask)));
}

// Pins the process to the first `count` processors of its own mask and puts the mask back
// afterwards.
class AffinityMask : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &original, &system));
    }
    void TearDown() override { SetProcessAffinityMask(GetCurrentProcess(), original); }

    bool PinTo(unsigned count) {
        DWORD_PTR mask = 0;
        for (DWORD_PTR rest = original; rest != 0 && CountOf(mask) < count; rest &= rest - 1)
            mask |= rest & (~rest + 1); // the lowest processor left
        return CountOf(mask) == count && SetProcessAffinityMask(GetCurrentProcess(), mask);
    }

    DWORD_PTR original = 0;
    DWORD_PTR system = 0;
};

TEST_F(AffinityMask, UnrestrictedIsEveryActiveProcessor) {
    if (original != system)
        GTEST_SKIP() << "the process was started on some of the processors only";
    EXPECT_EQ(UsableCpuCount(), GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
}

TEST_F(AffinityMask, BoundsTheCount) {
    const unsigned unpinned = UsableCpuCount();
    EXPECT_GE(unpinned, 1u);
    for (const unsigned count : {1u, 2u}) {
        if (count > CountOf(original)) {
            GTEST_SKIP() << "the process may use only " << CountOf(original) << " processor";
        }
        ASSERT_TRUE(PinTo(count));
        EXPECT_EQ(UsableCpuCount(), std::min(unpinned, count)) << "pinned to " << count;
    }
}

} // namespace
