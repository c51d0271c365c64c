// A chi-square check that the generator's draws are uniform over the bound, for small bounds
// value by value and for bounds near 2^32 in equal ranges, and that a run's points, whose x and
// y share a draw, are uniform over the square; the check first has to reject a mapping with the
// classic modulo bias, and points whose coordinates come from one half.
#include "platform/runtime/random.h"

#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kSamples = 400000;
constexpr std::uint64_t kMaxBuckets = 256;

// Pearson's statistic of `kSamples` values of `next` in [0, bound), over at most kMaxBuckets
// ranges; a range of w values expects kSamples * w / bound of them.
double ChiSquare(std::uint64_t bound, const std::function<std::uint64_t()>& next,
                 std::uint64_t& buckets) {
    buckets = std::min(bound, kMaxBuckets);
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(buckets));
    for (int i = 0; i < kSamples; ++i) // bound <= 2^32, buckets <= 2^8: no overflow
        ++counts[static_cast<std::size_t>(next() * buckets / bound)];
    double statistic = 0;
    for (std::uint64_t j = 0; j < buckets; ++j) {
        // Values v with floor(v * buckets / bound) == j: from ceil(j * bound / buckets) on.
        const auto first = (j * bound + buckets - 1) / buckets;
        const auto past = ((j + 1) * bound + buckets - 1) / buckets;
        const double expected =
            kSamples * static_cast<double>(past - first) / static_cast<double>(bound);
        const double diff = static_cast<double>(counts[static_cast<std::size_t>(j)]) - expected;
        statistic += diff * diff / expected;
    }
    return statistic;
}

// The chi-square value that a uniform source exceeds with odds of about 1e-6, for `buckets` - 1
// degrees of freedom (Wilson-Hilferty; 4.753 is the normal quantile of 1 - 1e-6).
double CriticalValue(std::uint64_t buckets) {
    const double df = static_cast<double>(buckets - 1);
    const double spread = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - spread + 4.753 * std::sqrt(spread), 3.0);
}

bool LooksUniform(std::uint64_t bound, const std::function<std::uint64_t()>& next) {
    std::uint64_t buckets = 0;
    const double statistic = ChiSquare(bound, next, buckets);
    return statistic < CriticalValue(buckets);
}

// 3 * 2^30: reducing a 32-bit draw modulo it hits the lowest third of the range twice as often.
constexpr std::uint64_t kThreeQuartersOf2To32 = std::uint64_t{3} << 30;

TEST(RandomUniformity, CheckRejectsModuloBias) {
    const auto key = random_draw::KeyOf(kSeed);
    std::uint64_t index = 0;
    EXPECT_FALSE(LooksUniform(kThreeQuartersOf2To32, [&] {
        return static_cast<std::uint32_t>(random_draw::Draw(key, {index++})) %
               kThreeQuartersOf2To32;
    }));
}

TEST(RandomUniformity, DrawsAreUniformForEachBound) {
    const std::uint64_t bounds[] = {2,
                                    7,
                                    200,
                                    4294901761,
                                    4290772992, // halves: the most rejections of any
                                    kThreeQuartersOf2To32,
                                    4290768906, // whole draws: nearly the most
                                    std::uint64_t{1} << 32};
    RandomizeWith(kSeed);
    for (const std::uint64_t bound : bounds)
        EXPECT_TRUE(LooksUniform(bound, [bound] { return Random(bound); })) << "bound " << bound;
}

// The points of a square of side 16, as cells of a 16 x 16 grid.
constexpr std::uint64_t kSide = 16;

TEST(RandomUniformity, CheckRejectsPointsDrawnFromOneHalf) {
    const auto key = random_draw::KeyOf(kSeed);
    std::uint64_t half = 0;
    EXPECT_FALSE(LooksUniform(kSide * kSide, [&] {
        const std::uint64_t x = random_draw::Half(key, {half++}) * kSide >> 32;
        return x * kSide + x; // y from x's half again
    }));
}

TEST(RandomUniformity, PointsAreUniformOverTheSquare) {
    constexpr std::int64_t r = kSide / 2;
    const random_draw::TPointStream stream =
        random_draw::PointStreamOf(random_draw::KeyOf(kSeed), {0}, r);
    std::uint64_t j = 0;
    EXPECT_TRUE(LooksUniform(kSide * kSide, [&] {
        const auto [x, y] = random_draw::PointAt(stream, j++);
        return static_cast<std::uint64_t>((x + r) * static_cast<std::int64_t>(kSide) + y + r);
    }));
}

} // namespace
