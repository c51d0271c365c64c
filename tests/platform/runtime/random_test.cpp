// The generator's contract: draws in range, a pure function of (seed, position) with committed
// known answers, one half taken for a bound that fits in one and a whole draw for any other,
// and rejections that never shift the draws after them.
#include "platform/runtime/random.h"

#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using random_draw::Draw;
using random_draw::FitsInHalf;
using random_draw::Half;
using random_draw::MapHalfToBound;
using random_draw::MapToBound;
using random_draw::PlanFor;
using random_draw::TDrawIndex;
using random_draw::THalfIndex;

constexpr std::uint32_t kSeed = 20240611;
constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
constexpr std::uint64_t kTwoTo22 = std::uint64_t{1} << 22;

TEST(RandomStream, DrawIsSplitMix64OutputAndItsHalvesGoLowFirst) {
    // Published SplitMix64 outputs for the state 0, which is the stream of key 0.
    EXPECT_EQ(Draw(0, TDrawIndex{0}), 0xe220a8397b1dcdafu);
    EXPECT_EQ(Draw(0, TDrawIndex{1}), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(Draw(0, TDrawIndex{2}), 0x06c45d188009454fu);
    const std::uint32_t halves[] = {0x7b1dcdaf, 0xe220a839, 0xa1b965f4, 0x6e789e6a};
    for (std::uint64_t h = 0; h < std::size(halves); ++h)
        EXPECT_EQ(Half(0, THalfIndex{h}), halves[h]) << "half " << h;
}

TEST(RandomStream, BoundsFitInAHalfWhenTheirHalvesAreRarelyRejected) {
    struct TCase {
        std::uint64_t bound;
        bool fits; // 2^32 mod bound <= 2^22
    };
    const TCase cases[] = {
        {0, true}, // takes a half, whose value it ignores
        {3, true}, // every bound up to 2^22
        {kTwoTo22, true},
        {kTwoTo22 + 4100, true},          // 2^32 mod it = 4
        {kTwoTo22 + 4101, false},         // the first that does not: 2^22 + 3082
        {2000000000, false},              // 294967296
        {kTwoTo32 - kTwoTo22 - 1, false}, // the last that does not: 2^22 + 1
        {kTwoTo32 - kTwoTo22, true},      // 2^22
        {kTwoTo32 - 2, true},             // 2
        {kTwoTo32, true},                 // 0
    };
    for (const auto& [bound, fits] : cases) {
        EXPECT_EQ(FitsInHalf(bound), fits) << "bound " << bound;
        EXPECT_EQ(PlanFor(bound).halvesPerPoint, fits ? 2u : 4u) << "bound " << bound;
    }
}

// What the block loop takes for granted: a bound of whole draws is wider than the picture.
TEST(RandomStream, EveryBoundUpToTheMostThresholdFitsInAHalf) {
    for (std::uint64_t bound = 1; bound <= random_draw::kEveryBoundFitsInHalfUpTo; ++bound)
        ASSERT_TRUE(FitsInHalf(bound)) << "bound " << bound;
}

struct TKnownAnswers {
    std::uint64_t bound;
    std::array<std::uint64_t, 8> values;
};

// Worked out independently of this code from the stream's definition, for kSeed: a half each
// for the bounds that fit in one (2^32 gives the halves themselves), a whole draw each for 2 *
// 10^9.
const TKnownAnswers kKnownAnswers[] = {
    {7, {1, 4, 3, 0, 5, 0, 6, 3}},
    {200, {34, 130, 93, 15, 144, 12, 172, 86}},
    {kTwoTo32,
     {749445227, 2810098858, 2009442890, 341304678, 3095219969, 278621980, 3703182993, 1864393978}},
    {2000000000,
     {1308554251, 158932375, 129743470, 868176100, 672862387, 785793682, 1341445779, 464321005}},
};

TEST(RandomStream, MatchesKnownAnswersForAFixedSeed) {
    for (const auto& [bound, values] : kKnownAnswers) {
        SCOPED_TRACE(bound);
        RandomizeWith(kSeed);
        for (const std::uint64_t expected : values)
            EXPECT_EQ(Random(bound), expected);
    }
}

TEST(RandomStream, TakesAHalfForABoundThatFitsInOneAndTheNextWholeDrawForAnyOther) {
    struct TStep {
        std::uint64_t bound;
        std::uint64_t value;
        std::uint64_t next; // the position after
    };
    // Worked out as the known answers were.
    const TStep steps[] = {
        {200, 34, 1},
        {2000000000, 158932375, 4}, // skips half 1 for draw 1
        {7, 5, 5},
        {2000000000, 868176100, 8},
        {0, 0, 9},
        {kTwoTo32, 1444960975, 10},
        {kTwoTo32 - kTwoTo22 - 2, 1685831153, 12},
        {kTwoTo32 - kTwoTo22, 258569174, 13},
        {kTwoTo22 + 4102, 974704, 16},
        {1, 0, 17},
    };
    RandomizeWith(kSeed);
    for (const auto& [bound, value, next] : steps) {
        EXPECT_EQ(Random(bound), value) << "bound " << bound;
        EXPECT_EQ(CurrentRandomPosition().next.value, next) << "bound " << bound;
    }
}

TEST(RandomStream, SkipMovesByHalves) {
    RandomizeWith(kSeed);
    SkipRandom(5);
    EXPECT_EQ(Random(200), kKnownAnswers[1].values[5]);
    EXPECT_EQ(CurrentRandomPosition().next.value, 6u);

    RandomizeWith(kSeed);
    SkipRandom(3);
    EXPECT_EQ(Random(2000000000), kKnownAnswers[3].values[2]);
    EXPECT_EQ(CurrentRandomPosition().next.value, 6u);
}

TEST(RandomStream, BoundZeroGivesZeroAndTakesAHalf) {
    RandomizeWith(kSeed);
    EXPECT_EQ(Random(0), 0u);
    EXPECT_EQ(CurrentRandomPosition().next.value, 1u);
    EXPECT_EQ(Random(200), kKnownAnswers[1].values[1]);
}

TEST(RandomStream, StaysBelowTheBound) {
    const std::uint64_t bounds[] = {
        1, 2, 3, 200, 2147483647, 2000000000, kTwoTo32 - kTwoTo22, 4294901761, kTwoTo32};
    RandomizeWith(kSeed);
    for (const std::uint64_t bound : bounds) {
        std::uint64_t largest = 0;
        for (int i = 0; i < 100000; ++i)
            largest = std::max(largest, Random(bound));
        EXPECT_LT(largest, bound);
        EXPECT_GE(largest, bound - 1 - bound / 1000) << "the top of the range is never reached";
    }
}

struct TMappedDraw {
    std::uint64_t draw;
    std::uint64_t bound;
    std::uint64_t value;
    bool accepted;
};

// 4294967291 is odd, so draw = t * bound^-1 mod 2^64 makes the low product half t; the
// threshold 2^64 mod 4294967291 = 5^2 = 25, since 2^32 = 4294967291 + 5.
const TMappedDraw kMappedDraws[] = {
    {0, 3, 0, false}, // low half 0 is below 2^64 mod 3 = 1
    {0, 4, 0, true},  // a power of two rejects nothing
    {~std::uint64_t{0}, 1, 0, true},
    {~std::uint64_t{0}, 4294967291, 4294967290, true},
    {0x8f5c28f4ccccccc8, 4294967291, 2405181682, false}, // low half 24: last one rejected
    {0xfffffffefffffffb, 4294967291, 4294967290, true},  // low half 25: first one accepted
    {0, kTwoTo32, 0, true},
    {~std::uint64_t{0}, kTwoTo32, kTwoTo32 - 1, true},
};

// The same for halves, whose threshold is 2^32 mod bound: 5 for 4294967291, 2^22 for
// 2^32 - 2^22, whose products' low halves are multiples of 2^22.
const TMappedDraw kMappedHalves[] = {
    {0, 3, 0, false}, // low half 0 is below 2^32 mod 3 = 1
    {1, 3, 0, true},
    {0xcccccccc, 4294967291, 3435973832, false}, // low half 4: last one rejected
    {0xffffffff, 4294967291, 4294967290, true},  // low half 5: first one accepted
    {0, kTwoTo32 - kTwoTo22, 0, false},
    {1023, kTwoTo32 - kTwoTo22, 1022, true}, // low half 2^22
    {0, kTwoTo32, 0, true},
    {0xffffffff, kTwoTo32, 0xffffffff, true},
};

TEST(RandomMapping, RejectsExactlyTheLowProductsBelowTheThreshold) {
    for (const auto& [draw, bound, value, accepted] : kMappedDraws) {
        const auto mapped = MapToBound(draw, bound);
        EXPECT_EQ(mapped.value, value) << draw << " to bound " << bound;
        EXPECT_EQ(mapped.accepted, accepted) << draw << " to bound " << bound;
    }
    for (const auto& [half, bound, value, accepted] : kMappedHalves) {
        const auto mapped = MapHalfToBound(static_cast<std::uint32_t>(half), PlanFor(bound));
        EXPECT_EQ(mapped.value, value) << "half " << half << " to bound " << bound;
        EXPECT_EQ(mapped.accepted, accepted) << "half " << half << " to bound " << bound;
    }
}

TEST(RandomMapping, RejectionDoesNotShiftLaterDraws) {
    // Found by searching kSeed's stream: the first position whose half, or whose whole draw,
    // the bound rejects. Of the bounds that fit in a half, 2^32 - 2^22 has the most rejections,
    // one in 2^10; of whole draws, 4290768906 has nearly the most, 2^64 mod it being
    // 4290695158. Each replacement is the side stream's first draw for the rejected position,
    // which a bound of whole draws reaches from the half before as well.
    struct TCase {
        std::uint64_t bound;
        std::uint64_t rejected; // position
        std::uint64_t from;     // where the generator stands before
        std::uint64_t replacement;
        std::uint64_t next; // the stream's own value after it
        std::uint64_t after;
    };
    const TCase cases[] = {
        {kTwoTo32 - kTwoTo22, 106, 106, 410480169, 3088770574, 108},
        {4290768906, 100542814, 100542814, 954425982, 563451667, 100542818},
        {4290768906, 100542814, 100542813, 954425982, 563451667, 100542818},
    };
    for (const auto& [bound, rejected, from, replacement, next, after] : cases) {
        SCOPED_TRACE(bound);
        const std::uint64_t key = random_draw::KeyOf(kSeed);
        const THalfIndex at{rejected};
        const bool accepted =
            FitsInHalf(bound) ? MapHalfToBound(Half(key, at), PlanFor(bound)).accepted
                              : MapToBound(Draw(key, random_draw::DrawHolding(at)), bound).accepted;
        ASSERT_FALSE(accepted);
        RandomizeWith(kSeed);
        SkipRandom(from);
        EXPECT_EQ(Random(bound), replacement);
        EXPECT_EQ(Random(bound), next);
        EXPECT_EQ(CurrentRandomPosition().next.value, after);
    }
}

} // namespace
