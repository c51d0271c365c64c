// Each wider copy of the block loop against the plain one, block by block on the same input: the
// same count, flags and values, for a table of radii, over blocks of a run's ordinary
// draws and over blocks with a draw the loops must doubt, rejected or not, planted in each lane
// of the first register and of the last, in x and in y. Whole runs show a block only through the
// run's count and pixels, where a flag raised for nothing, or a doubt missed on a draw that
// Random accepts, changes nothing; here every field counts. The AVX-512 copy also runs emulated,
// so that it is tested on every machine.
#include "block_loops_under_test.h"
#include "estimate/sampler/block_draw.h"
#include "estimate/sampler/instruction_set.h"
#include "estimate/square.h"
#include "planted_draws.h"
#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace planted_draws;

// The one place that knows the block loop's interface: a block drawn into one record, and what
// two records must agree on. Every copy runs the same arithmetic, so they agree on all of it,
// even on the count and values of a block they doubt.
struct TDrawnBlock {
    TBlockOutcome outcome;
    TBlockValues values;
};

TDrawnBlock DrawBlock(TDrawBlock drawBlock, std::uint64_t counter, std::uint64_t r) {
    TDrawnBlock block{};
    block.outcome = drawBlock(counter, BlockParamsFor(r), block.values);
    return block;
}

bool Doubtful(const TDrawnBlock& block) {
    return std::any_of(std::begin(block.values.doubtful), std::end(block.values.doubtful),
                       [](std::uint64_t word) { return word != 0; });
}

template <std::size_t n>
void ExpectSameValues(const std::uint64_t (&got)[n], const std::uint64_t (&expected)[n],
                      const char* what) {
    const auto at = std::mismatch(std::begin(got), std::end(got), std::begin(expected)).first;
    if (at != std::end(got)) {
        const auto point = at - std::begin(got);
        ADD_FAILURE() << what << " " << point << ": " << got[point] << ", expected "
                      << expected[point];
    }
}

void ExpectSameBlock(const TDrawnBlock& got, const TDrawnBlock& expected) {
    EXPECT_EQ(got.outcome.inside, expected.outcome.inside);
    EXPECT_EQ(got.outcome.onPicture, expected.outcome.onPicture);
    ExpectSameValues(got.values.doubtful, expected.values.doubtful, "doubt word");
    ExpectSameValues(got.values.x, expected.values.x, "x of point");
    ExpectSameValues(got.values.y, expected.values.y, "y of point");
}

// The draws a point of a square of half side r takes.
std::uint64_t DrawsPerPoint(std::uint64_t r) {
    return random_draw::PlanFor(2 * r).drawsPerPoint;
}

// The counter of the first draw of block `block` of a run from draw 0.
std::uint64_t CounterOfBlock(std::uint64_t key, std::uint64_t r, std::uint64_t block) {
    return random_draw::CounterOf(key, {block * DrawsPerPoint(r) * kBlockPoints});
}

// r and why it is in the table.
constexpr std::uint64_t kRadii[] = {
    1,          // bound 2, a power of two: nothing is rejected
    7,          // a small bound
    100,        // the widest square on the picture: no picture check
    101,        // the narrowest that may leave it
    1600,       // about one point a block on the picture
    1000000,    // hardly ever a point on the picture; halves, threshold 2^32 mod 2 * 10^6
    2099203,    // the first bound of whole draws, 2^22 + 4102
    1000000000, // whole draws; halves would be rejected one in 15
    2147483647, // bound 2^32 - 2, halves, the widest that can reject
    2147483648, // bound 2^32: a half is the value
};

// The points whose draws are planted: the lanes of the first register and of the last, for any
// lane count up to 8.
std::vector<std::uint64_t> PlantedPoints() {
    std::vector<std::uint64_t> points;
    for (std::uint64_t lane = 0; lane < 8; ++lane) {
        points.push_back(lane);
        points.push_back(kBlockPoints - 8 + lane);
    }
    return points;
}

class BlockDrawTest : public testing::TestWithParam<TBlockLoopUnderTest> {
protected:
    void SetUp() override {
        if (!GetParam().drawBlock)
            GTEST_SKIP() << GetParam().whyNot;
    }

    void ExpectSameAsPlain(std::uint64_t counter, std::uint64_t r) const {
        ExpectSameBlock(DrawBlock(GetParam().drawBlock, counter, r),
                        DrawBlock(DrawBlockPlain, counter, r));
    }
};

TEST_P(BlockDrawTest, MatchesThePlainLoopOnARunsBlocks) {
    const std::uint64_t key = random_draw::KeyOf(5);
    for (const std::uint64_t r : kRadii)
        for (std::uint64_t block = 0; block < 64; ++block) {
            SCOPED_TRACE("r " + std::to_string(r) + " block " + std::to_string(block));
            ExpectSameAsPlain(CounterOfBlock(key, r, block), r);
        }
}

// A half whose product with the bound has 2^31 for its low 32 bits, far above any threshold of
// halves (2^22 at most).
std::uint64_t OrdinaryHalf(std::uint64_t bound) {
    return WithLowProduct(bound, std::uint64_t{1} << 31, 32);
}

TEST_P(BlockDrawTest, DoubtsADrawInAnyLaneAsThePlainLoopDoes) {
    for (const std::uint64_t r : kRadii) {
        const std::uint64_t bound = 2 * r;
        const bool halves = random_draw::FitsInHalf(bound);
        for (const std::uint64_t planted : EdgeDrawsOf(bound))
            for (const std::uint64_t point : PlantedPoints())
                for (const std::uint64_t y : {0u, 1u}) {
                    SCOPED_TRACE("r " + std::to_string(r) + " draw " + std::to_string(planted) +
                                 (y ? " as y" : " as x") + " of point " + std::to_string(point));
                    // A point of halves is one draw, x its low half and y its high half, the
                    // other half an ordinary one; a point of whole draws is two, x and y. The
                    // block's draw k mixes its counter plus k steps of gamma.
                    const std::uint64_t other = OrdinaryHalf(bound);
                    const std::uint64_t draw = !halves ? planted
                                               : y     ? planted << 32 | other
                                                       : other << 32 | planted;
                    const std::uint64_t k = DrawsPerPoint(r) * point + (halves ? 0 : y);
                    const std::uint64_t counter = Unmix(draw) - k * random_draw::kGamma;
                    // Of the edge halves the last, the threshold itself, is accepted and needs
                    // no second look; every other planted draw does. A power of two rejects
                    // nothing.
                    const bool rejectable = !halves || planted != EdgeDrawsOf(bound).back();
                    if ((bound & (bound - 1)) != 0) {
                        ASSERT_EQ(Doubtful(DrawBlock(DrawBlockPlain, counter, r)), rejectable);
                    }
                    ExpectSameAsPlain(counter, r);
                }
    }
}

// Pixel column or row of a value, modulo 2^32: 200 or more off the picture on either side.
std::uint32_t PixelOf(std::uint32_t value, std::uint64_t r) {
    return value + static_cast<std::uint32_t>(kCentre) - static_cast<std::uint32_t>(r);
}

// No point of the block is on the picture, and in one lane of eight (the AVX-512 copy's) each
// point has a column or row 2^31 or more, which a signed comparison takes for a negative one.
bool OffThePictureBeyond2To31InALane(const TDrawnBlock& block, std::uint64_t r) {
    const auto pixel = [&](int i) {
        return std::max(PixelOf(static_cast<std::uint32_t>(block.values.x[i] >> 32), r),
                        PixelOf(static_cast<std::uint32_t>(block.values.y[i] >> 32), r));
    };
    bool farLane[8] = {true, true, true, true, true, true, true, true};
    for (int i = 0; i < kBlockPoints; ++i) {
        if (pixel(i) < TCanvas::Width)
            return false;
        farLane[i % 8] = farLane[i % 8] && pixel(i) >= std::uint32_t{1} << 31;
    }
    return std::find(std::begin(farLane), std::end(farLane), true) != std::end(farLane);
}

TEST_P(BlockDrawTest, AsksWhetherABlockMayBeOnThePictureUnsigned) {
    // About one block in a thousand; a run of r's blocks holds one soon.
    const std::uint64_t key = random_draw::KeyOf(5);
    for (const std::uint64_t r : {std::uint64_t{1000000}, std::uint64_t{2147483648}}) {
        SCOPED_TRACE("r " + std::to_string(r));
        std::uint64_t block = 0;
        std::uint64_t counter;
        do {
            ASSERT_LT(block, 100000u);
            counter = CounterOfBlock(key, r, block++);
        } while (!OffThePictureBeyond2To31InALane(DrawBlock(DrawBlockPlain, counter, r), r));
        ExpectSameAsPlain(counter, r);
    }
}

std::vector<TBlockLoopUnderTest> WiderBlockLoops() {
    std::vector<TBlockLoopUnderTest> loops = BlockLoopsUnderTest();
    std::erase_if(loops, [](const TBlockLoopUnderTest& loop) {
        return loop.name == NameOf(TInstructionSet::Baseline);
    });
    return loops;
}

INSTANTIATE_TEST_SUITE_P(EveryWiderBlockLoop, BlockDrawTest, testing::ValuesIn(WiderBlockLoops()),
                         [](const testing::TestParamInfo<TBlockLoopUnderTest>& info) {
                             return info.param.name;
                         });

} // namespace
