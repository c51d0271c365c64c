// The fast sampler against the one-by-one loop: for a table of seeds, radii and point counts,
// on one, two and several threads and with every copy of the block loop (the AVX-512 one also
// emulated, so that it runs on every machine), both must leave the same count, pixels, last
// point and generator position. Draws that Random rejects, and those it only just accepts, are
// planted at block and chunk edges, in x and in y, by running the generator's output function
// backwards.
#include "block_loops_under_test.h"
#include "estimate/point_sampler.h"
#include "estimate/sampler/fast_sampler.h"
#include "estimate/sampler/point_chunk.h"
#include "estimate/square.h"
#include "planted_draws.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"
#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace planted_draws;

using random_draw::TDrawIndex;
using random_draw::THalfIndex;

using TSampler = std::function<TThrowOutcome(TCanvas&, std::int64_t halfSide, std::int32_t count)>;

struct TStart {
    std::uint32_t seed;
    std::uint64_t halves; // to move past after seeding
};

struct TOutcome {
    TThrowOutcome thrown;
    TRandomPosition after;
    std::unique_ptr<TCanvas> canvas;
    bool changed;
};

TOutcome Throw(TStart start, std::int32_t radius, std::int32_t count, const TSampler& sampler) {
    auto canvas = std::make_unique<TCanvas>();
    bool changed = false;
    canvas->OnChange = [&] { changed = true; };
    RandomizeWith(start.seed);
    SkipRandom(start.halves);
    const TThrowOutcome thrown = sampler(*canvas, HalfSide(radius), count);
    canvas->OnChange = nullptr;
    return {thrown, CurrentRandomPosition(), std::move(canvas), changed};
}

void ExpectSame(const TOutcome& fast, const TOutcome& reference, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(fast.thrown.inside, reference.thrown.inside);
    ASSERT_EQ(fast.thrown.last.has_value(), reference.thrown.last.has_value());
    if (fast.thrown.last) {
        EXPECT_EQ(fast.thrown.last->x, reference.thrown.last->x);
        EXPECT_EQ(fast.thrown.last->y, reference.thrown.last->y);
    }
    EXPECT_EQ(fast.after.key, reference.after.key);
    EXPECT_EQ(fast.after.next.value, reference.after.next.value);
    EXPECT_EQ(fast.changed, reference.changed);
    const std::span<const TColor> got = std::as_const(*fast.canvas).Bits();
    const std::span<const TColor> expected = std::as_const(*reference.canvas).Bits();
    EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin())) << "pixels differ";
}

TSampler FastOn(TDrawBlock drawBlock, unsigned threads) {
    return [=](TCanvas& canvas, std::int64_t halfSide, std::int32_t count) {
        return ThrowPointsFastOn(canvas, drawBlock, threads, halfSide, count);
    };
}

void ExpectFastMatches(TDrawBlock drawBlock, TStart start, std::int32_t radius, std::int32_t count,
                       const std::vector<unsigned>& threadCounts) {
    const TOutcome reference = Throw(start, radius, count, ThrowPointsOneByOne);
    for (const unsigned threads : threadCounts)
        ExpectSame(Throw(start, radius, count, FastOn(drawBlock, threads)), reference,
                   "seed " + std::to_string(start.seed) + " skip " + std::to_string(start.halves) +
                       " r " + std::to_string(radius) + " N " + std::to_string(count) + " on " +
                       std::to_string(threads) + " threads");
}

constexpr auto kBlock = static_cast<std::int32_t>(kBlockPoints);
constexpr auto kChunk = static_cast<std::int32_t>(kChunkPoints);
// Bounds 2r on either side of the line between a half and a whole draw (random_draw::FitsInHalf):
// every bound up to 2^22 fits in a half, and so on to 2^22 + 4100 (threshold 4), after which
// 2^22 + 4102 is the first even bound that does not (threshold 2^22 + 2060); 2^32 - 2^22 has
// the widest threshold a half may have, 2^22, and 2^32 - 2^22 - 2 is the largest bound of whole
// draws; 2^32 - 2 and 2^32 are the widest bounds of all, and the corner (-2^31, -2^31) of 2^32
// lies 2^63 from the centre.
constexpr std::int32_t LastRadiusOfHalvesBeforeWholeDraws() {
    std::uint64_t r = random_draw::kEveryBoundFitsInHalfUpTo / 2;
    while (random_draw::FitsInHalf(2 * (r + 1)))
        ++r;
    return static_cast<std::int32_t>(r);
}
constexpr std::int32_t kLastRadiusOfHalves = LastRadiusOfHalvesBeforeWholeDraws();
static_assert(kLastRadiusOfHalves == (1 << 21) + 4100 / 2);
constexpr auto kRadiusOfWidestThreshold =
    static_cast<std::int32_t>((random_draw::kMaxBound - random_draw::kMostHalfThreshold) / 2);
constexpr std::int32_t kEdgeRadii[] = {kLastRadiusOfHalves,
                                       kLastRadiusOfHalves + 1,
                                       kRadiusOfWidestThreshold,
                                       kRadiusOfWidestThreshold - 1,
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::min()};
constexpr std::int32_t kRadii[] = {-7, 0, 1, 2, 99, 100, 101, 150, 1000000, 1000000000};

class FastSamplerTest : public testing::TestWithParam<TBlockLoopUnderTest> {
protected:
    void SetUp() override {
        if (!GetParam().drawBlock)
            GTEST_SKIP() << GetParam().whyNot;
    }

    TDrawBlock drawBlock() const { return GetParam().drawBlock; }
};

TEST_P(FastSamplerTest, MatchesTheOneByOneLoopAcrossBlockAndChunkEdges) {
    constexpr std::int32_t kCounts[] = {
        -3, 0, 1, 2, 3, kBlock - 1, kBlock, kBlock + 1, kChunk - 1, kChunk, kChunk + 1};
    // The threads share out chunks: up to one chunk, the sampler keeps to the calling thread.
    std::vector<std::int32_t> radii(std::begin(kRadii), std::end(kRadii));
    radii.insert(radii.end(), std::begin(kEdgeRadii), std::end(kEdgeRadii));
    for (const std::uint32_t seed : {1u, 0x9e3779b9u})
        for (const std::int32_t radius : radii)
            for (const std::int32_t count : kCounts)
                ExpectFastMatches(drawBlock(), {seed, 0}, radius, count,
                                  count > kChunk ? std::vector{1u, 2u, 5u} : std::vector{1u});
}

TEST_P(FastSamplerTest, MatchesTheOneByOneLoopOverManyChunks) {
    // At r = 1600 about one point a block lands on the picture, often alone at its edge; at
    // the widest threshold of halves one half in 2^10 is rejected, a point in 2^9.
    for (const std::int32_t radius : {100, 1600, kRadiusOfWidestThreshold})
        ExpectFastMatches(drawBlock(), {7, 0}, radius, 300000, {1, 5});
}

// Where the generator must start for draw `offset` of the run to come out as `draw`: the seed
// from `seed` on whose stream that draw lies within reach of the generator's half counter.
TStart StartForDraw(std::uint32_t seed, std::uint64_t offset, std::uint64_t draw) {
    for (;; ++seed) {
        const std::uint64_t key = random_draw::KeyOf(seed);
        const std::uint64_t index = (Unmix(draw) - key) * InverseOf(random_draw::kGamma) - 1;
        const std::uint64_t first = index - offset;
        if (first < std::uint64_t{1} << 62) {
            EXPECT_EQ(random_draw::Draw(key, TDrawIndex{index}), draw);
            return {seed, random_draw::LowHalfOf(TDrawIndex{first}).value};
        }
    }
}

// Where point `point` of a run takes its x and its y, as positions from the run's first half:
// the generator's own rule, which no key changes.
struct TPositions {
    THalfIndex x;
    THalfIndex y;
};

TPositions PositionsOf(std::uint64_t bound, std::uint64_t point) {
    const random_draw::TPointStream stream = random_draw::PointStreamOf(0, {0}, bound / 2);
    const THalfIndex x = random_draw::LowHalfOf(random_draw::FirstDrawOf(stream, point));
    return {x, random_draw::BoundedDraw(0, x, stream.plan).next};
}

// For a bound that fits in a half: the offset of the draw that gives the point both
// coordinates, and the draw whose halves are x and y.
struct TPlant {
    std::uint64_t offset; // from the run's first draw
    std::uint64_t draw;
};

TPlant PlantInHalves(std::uint64_t bound, std::uint64_t point, std::uint64_t x, std::uint64_t y) {
    const TPositions at = PositionsOf(bound, point);
    EXPECT_TRUE(random_draw::DrawHolding(at.x) == random_draw::DrawHolding(at.y));
    return {random_draw::DrawHolding(at.x).value,
            x << 32 * !random_draw::IsLowHalf(at.x) | y << 32 * !random_draw::IsLowHalf(at.y)};
}

TEST_P(FastSamplerTest, DoubtfulDrawsAreSettledAsRandomSettlesThemAtEveryEdge) {
    constexpr std::int32_t kCount = kChunk + kBlock + 3;
    constexpr std::uint64_t kEdgePoints[] = {
        0, kBlockPoints - 1, kBlockPoints, kChunkPoints - 1, kChunkPoints, kCount - 1};
    std::vector<std::int32_t> radii{7, 100, 150, -1000000, 1000000000};
    radii.insert(radii.end(), std::begin(kEdgeRadii), std::end(kEdgeRadii));
    for (const std::int32_t radius : radii) {
        const auto bound = static_cast<std::uint64_t>(2 * HalfSide(radius));
        struct TPointPlant {
            std::uint64_t point;
            TPlant plant;
        };
        std::vector<TPointPlant> plants;
        if (random_draw::FitsInHalf(bound)) {
            // Both halves of the point's draw planted: the first rejected with the first
            // accepted, the last rejected with itself, and the first accepted with the first
            // rejected.
            const std::vector<std::uint64_t> halves = EdgeDrawsOf(bound);
            for (const std::uint64_t point : kEdgePoints)
                for (std::size_t i = 0; i < halves.size(); ++i)
                    plants.push_back({point, PlantInHalves(bound, point, halves[i],
                                                           halves[halves.size() - 1 - i])});
        } else {
            for (const std::uint64_t point : kEdgePoints) {
                const TPositions at = PositionsOf(bound, point);
                for (const THalfIndex coordinate : {at.x, at.y})
                    for (const std::uint64_t draw : EdgeDrawsOf(bound))
                        plants.push_back(
                            {point, {random_draw::DrawHolding(coordinate).value, draw}});
            }
        }
        for (const auto& [point, plant] : plants) {
            SCOPED_TRACE("point " + std::to_string(point) + " draw " + std::to_string(plant.draw));
            ExpectFastMatches(drawBlock(), StartForDraw(3, plant.offset, plant.draw), radius,
                              kCount, {2});
        }
    }
}

TEST_P(FastSamplerTest, DrawsAReplacementThatAloneOfItsBlockReachesThePicture) {
    // The block loop sees the rejected value, off the picture, and no other point of the block
    // anywhere near it: only the replacement shows that the block must be marked after all. At
    // r = 6400 a replacement lands on the picture once in 64, and three blocks in four have no
    // point within twice the picture's reach.
    constexpr std::int32_t kRadius = 6400;
    constexpr std::uint64_t kRejectedX = 0;
    constexpr std::uint64_t kOnPictureY = (std::uint64_t{1} << 31) + (1 << 16); // y = 0
    const auto within = [](random_draw::TLatticePoint point, std::int64_t reach) {
        return -reach <= std::min(point.x, point.y) && std::max(point.x, point.y) < reach;
    };
    // The counters about a planted draw, and so the draws, are the same whatever the seed;
    // the seed moves only the replacement's side stream.
    for (std::uint64_t point = kBlockPoints; point < 2 * kBlockPoints; ++point)
        for (std::uint32_t seed = 3;; ++seed) {
            const TPlant plant = PlantInHalves(2 * kRadius, point, kRejectedX, kOnPictureY);
            const TStart start = StartForDraw(seed, plant.offset, plant.draw);
            seed = start.seed;
            const random_draw::TPointStream stream = random_draw::PointStreamOf(
                random_draw::KeyOf(seed), random_draw::DrawHolding(THalfIndex{start.halves}),
                kRadius);
            if (!within(random_draw::PointAt(stream, point), kCentre))
                continue;
            bool alone = true;
            for (std::uint64_t j = kBlockPoints; j < 2 * kBlockPoints; ++j)
                alone =
                    alone && (j == point || !within(random_draw::PointAt(stream, j), 2 * kCentre));
            if (!alone)
                break;
            ExpectFastMatches(drawBlock(), start, kRadius, 3 * kBlock, {1});
            return;
        }
    ADD_FAILURE() << "no block has the picture to itself";
}

INSTANTIATE_TEST_SUITE_P(EveryBlockLoop, FastSamplerTest, testing::ValuesIn(BlockLoopsUnderTest()),
                         [](const testing::TestParamInfo<TBlockLoopUnderTest>& info) {
                             return info.param.name;
                         });

TEST(ThrowPointsTest, ThrowsTheRadiusAsTheOneByOneLoopThrowsItsMagnitude) {
    // 600000 points are enough to start a second thread.
    for (const auto& [radius, count] : {std::pair{-7, 1}, std::pair{150, 600000}}) {
        const TStart start{11, 0};
        const TOutcome reference = Throw(start, radius, count, ThrowPointsOneByOne);
        const TOutcome run = Throw(
            start, radius, count, [radius = radius](TCanvas& canvas, std::int64_t, std::int32_t n) {
                return ThrowPoints(canvas, radius, n);
            });
        ExpectSame(run, reference, "r " + std::to_string(radius) + " N " + std::to_string(count));
    }
}

TEST(ThreadsForTest, StartsThreadsOnlyForRunsThatRepayThem) {
    struct TCase {
        std::int64_t points;
        unsigned cores;
        unsigned threads;
    };
    const TCase cases[] = {
        {-1, 15, 1},        {0, 15, 1},           {1000, 15, 1},      {262143, 15, 1},
        {524288, 15, 2},    {2147483647, 15, 15}, {2147483647, 2, 2}, {2147483647, 1, 1},
        {2147483647, 0, 1}, // hardware_concurrency() may not know
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ThreadsFor(c.points, c.cores), c.threads)
            << c.points << " points on " << c.cores << " cores";
}

} // namespace
