// The seed clock moves on between two presses of the button, however close: it never goes back,
// and it ticks far finer than a millisecond clock, which would seed two quick presses alike.
#include "platform/system/clock_ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

TEST(ClockTicks, RisesWithinAFifthOfAMillisecond) {
    std::uint64_t last = ClockTicks();
    for (int reading = 0; reading < 1000; ++reading) {
        const std::uint64_t now = ClockTicks();
        ASSERT_GE(now, last);
        last = now;
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(200))
        std::this_thread::yield();
    EXPECT_GT(ClockTicks(), last);
}

} // namespace
