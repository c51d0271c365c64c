// The generator's contract: draws in range, a pure function of (seed, index) with committed
// known answers, one draw consumed per call whatever the bound, and rejections that never shift
// the draws after them.
#include "platform/runtime/random.h"

#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using random_draw::BoundedDraw;
using random_draw::Draw;
using random_draw::KeyOf;
using random_draw::MapToBound;

constexpr std::uint32_t kSeed = 20240611;
constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;

TEST(RandomStream, DrawIsSplitMix64Output) {
    // Published SplitMix64 outputs for the state 0, which is the stream of key 0.
    EXPECT_EQ(Draw(0, 0), 0xe220a8397b1dcdafu);
    EXPECT_EQ(Draw(0, 1), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(Draw(0, 2), 0x06c45d188009454fu);
}

struct KnownAnswers {
    std::uint64_t bound;
    std::array<std::uint64_t, 8> values;
};

// Worked out independently of this code from the stream's definition, for kSeed.
const KnownAnswers kKnownAnswers[] = {
    {7, {4, 0, 0, 3, 2, 2, 4, 1}},
    {200, {130, 15, 12, 86, 67, 78, 134, 46}},
    {kTwoTo32,
     {2810098858, 341304678, 278621980, 1864393978, 1444960975, 1687479083, 2880732876, 997121767}},
};

TEST(RandomStream, MatchesKnownAnswersForAFixedSeed) {
    for (const auto& [bound, values] : kKnownAnswers) {
        SCOPED_TRACE(bound);
        RandomizeWith(kSeed);
        for (const std::uint64_t expected : values)
            EXPECT_EQ(Random(bound), expected);
    }
}

TEST(RandomStream, EachDrawDependsOnlyOnSeedAndIndex) {
    const std::uint64_t bounds[] = {200, 1, kTwoTo32, 0, 7, 200, 3, kTwoTo32};
    RandomizeWith(kSeed);
    for (std::uint64_t i = 0; i < std::size(bounds); ++i)
        EXPECT_EQ(Random(bounds[i]), BoundedDraw(KeyOf(kSeed), i, bounds[i])) << "index " << i;

    RandomizeWith(kSeed);
    SkipRandom(5);
    EXPECT_EQ(Random(200), kKnownAnswers[1].values[5]);
    EXPECT_EQ(CurrentRandomPosition().next, 6u);
}

TEST(RandomStream, BoundZeroGivesZeroAndConsumesADraw) {
    RandomizeWith(kSeed);
    EXPECT_EQ(Random(0), 0u);
    EXPECT_EQ(CurrentRandomPosition().next, 1u);
    EXPECT_EQ(Random(200), kKnownAnswers[1].values[1]);
}

TEST(RandomStream, StaysBelowTheBound) {
    const std::uint64_t bounds[] = {1, 2, 3, 200, 2147483647, 4294901761, kTwoTo32};
    RandomizeWith(kSeed);
    for (const std::uint64_t bound : bounds) {
        std::uint64_t largest = 0;
        for (int i = 0; i < 100000; ++i)
            largest = std::max(largest, Random(bound));
        EXPECT_LT(largest, bound);
        EXPECT_GE(largest, bound - 1 - bound / 1000) << "the top of the range is never reached";
    }
}

struct MappedDraw {
    std::uint64_t draw;
    std::uint64_t bound;
    std::uint64_t value;
    bool accepted;
};

// 4294967291 is odd, so draw = t * bound^-1 mod 2^64 makes the low product half t; the
// threshold 2^64 mod 4294967291 = 5^2 = 25, since 2^32 = 4294967291 + 5.
const MappedDraw kMappedDraws[] = {
    {0, 3, 0, false}, // low half 0 is below 2^64 mod 3 = 1
    {0, 4, 0, true},  // a power of two rejects nothing
    {~std::uint64_t{0}, 1, 0, true},
    {~std::uint64_t{0}, 4294967291, 4294967290, true},
    {0x8f5c28f4ccccccc8, 4294967291, 2405181682, false}, // low half 24: last one rejected
    {0xfffffffefffffffb, 4294967291, 4294967290, true},  // low half 25: first one accepted
    {0, kTwoTo32, 0, true},
    {~std::uint64_t{0}, kTwoTo32, kTwoTo32 - 1, true},
};

TEST(RandomMapping, RejectsExactlyTheLowProductsBelowTheThreshold) {
    for (const auto& [draw, bound, value, accepted] : kMappedDraws) {
        const auto mapped = MapToBound(draw, bound);
        EXPECT_EQ(mapped.value, value) << draw << " to bound " << bound;
        EXPECT_EQ(mapped.accepted, accepted) << draw << " to bound " << bound;
    }
}

TEST(RandomMapping, RejectionDoesNotShiftLaterDraws) {
    // Found by searching kSeed's stream: the first index whose draw this bound rejects. The
    // bound is 2^32 - 65535, whose threshold 65535^2 makes rejections as common as they get.
    constexpr std::uint64_t kBound = 4294901761;
    constexpr std::uint64_t kRejected = 29354878;
    ASSERT_FALSE(MapToBound(Draw(KeyOf(kSeed), kRejected), kBound).accepted);

    RandomizeWith(kSeed);
    SkipRandom(kRejected);
    EXPECT_EQ(Random(kBound), 397322159u); // from the replacement stream
    EXPECT_EQ(Random(kBound), 962579995u); // the stream's own next draw
    EXPECT_EQ(CurrentRandomPosition().next, kRejected + 2);
}

} // namespace
