// The block loop's two filters against their definitions, Random's own rejection rule, on the
// plain lanes (the wider copies are held to the plain one block by block in block_draw_test):
// for halves, that a point is flagged exactly when Random rejects its x or its y; for whole
// draws, that a block is flagged whenever Random rejects one of its draws, and that the 32-bit
// products give the value Random gives. Each over a table of bounds, with every draw whose
// product's low bits lie near the edges that matter (0, the threshold, the bound, 2^32) and a
// run of seeded draws besides.
#include "estimate/sampler/block_kernel.h"
#include "estimate/sampler/plain_lanes.h"
#include "planted_draws.h"
#include "platform/runtime/random_draw.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using planted_draws::WithLowProduct;
using random_draw::PlanFor;
using random_draw::TBoundPlan;

constexpr std::uint64_t kNear = 1 << 10;

// Every value of `bits` bits whose product with the bound has low bits within kNear of one of
// `edges` (wrapping around 2^bits), and `seeded` values drawn at random.
std::vector<std::uint64_t> ValuesNear(std::uint64_t bound, const std::vector<std::uint64_t>& edges,
                                      int bits, int seeded) {
    const std::uint64_t step = std::uint64_t{1} << std::countr_zero(bound);
    const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    std::vector<std::uint64_t> values;
    for (const std::uint64_t edge : edges)
        for (std::uint64_t d = 0; d < 2 * kNear; d += step)
            values.push_back(WithLowProduct(bound, (edge - kNear + d) & mask & ~(step - 1), bits));
    std::mt19937_64 bitsSource(bound);
    for (int i = 0; i < seeded; ++i)
        values.push_back(bitsSource() & mask);
    return values;
}

std::uint64_t HalfProduct(std::uint64_t half, const TBoundPlan& plan) {
    return TPlainLanes::MulLow32(half, plan.bound);
}

bool RandomRejectsHalf(std::uint64_t half, const TBoundPlan& plan) {
    return !random_draw::MapHalfToBound(static_cast<std::uint32_t>(half), plan).accepted;
}

TEST(BlockFilters, APointOfHalvesIsFlaggedExactlyWhenRandomRejectsItsXOrItsY) {
    constexpr std::uint64_t kTwoTo22 = std::uint64_t{1} << 22;
    constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
    // Bounds that can reject: small ones, those on either side of the line at 2^22, the one
    // with the widest threshold and the widest of all but 2^32.
    const std::uint64_t bounds[] = {
        6, 200, 2000000, kTwoTo22 - 2, kTwoTo22 + 4100, kTwoTo32 - kTwoTo22, kTwoTo32 - 2};
    for (const std::uint64_t bound : bounds) {
        SCOPED_TRACE("bound " + std::to_string(bound));
        const TBoundPlan plan = PlanFor(bound);
        ASSERT_TRUE(plan.fitsInHalf);
        ASSERT_NE(plan.halfThreshold, 0u);
        const std::vector<std::uint64_t> halves =
            ValuesNear(bound, {0, plan.halfThreshold, kTwoTo32 - 1}, 32, 4096);
        // Against each half as x, y is in turn the first rejected, the last, and the first
        // accepted, and each in turn the other way round.
        const std::vector<std::uint64_t> others = planted_draws::EdgeDrawsOf(bound);
        for (const std::uint64_t x : halves)
            for (const std::uint64_t y : others)
                for (const bool swap : {false, true}) {
                    const std::uint64_t a = swap ? y : x;
                    const std::uint64_t b = swap ? x : y;
                    const std::uint32_t flag = block_kernel::RejectsXOrY<TPlainLanes>(
                        HalfProduct(a, plan), HalfProduct(b, plan), plan.halfThreshold);
                    ASSERT_EQ(flag != 0, RandomRejectsHalf(a, plan) || RandomRejectsHalf(b, plan))
                        << "x " << a << ", y " << b;
                    ASSERT_EQ(flag & ~1u, 0u) << "a bit beyond the one lane";
                }
    }
}

TEST(BlockFilters, ABlockOfWholeDrawsIsFlaggedWheneverRandomRejectsOneOfThem) {
    // Bounds that take whole draws: the first, a wide gap, a common rejection rate, the largest.
    constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
    const std::uint64_t bounds[] = {(std::uint64_t{1} << 22) + 4102, 2000000000,
                                    std::uint64_t{3} << 30, 4290768906,
                                    kTwoTo32 - (std::uint64_t{1} << 22) - 2};
    for (const std::uint64_t bound : bounds) {
        SCOPED_TRACE("bound " + std::to_string(bound));
        ASSERT_FALSE(PlanFor(bound).fitsInHalf);
        const std::uint64_t threshold = (0 - bound) % bound; // 2^64 mod bound
        const std::vector<std::uint64_t> draws =
            ValuesNear(bound, {0, threshold, bound, kTwoTo32, ~std::uint64_t{0}}, 64, 1 << 16);
        const TPlainLanes::Reg ordinary = block_kernel::ProductBits32To95<TPlainLanes>(
            WithLowProduct(bound, kTwoTo32 + 7, 64), bound);
        ASSERT_FALSE(block_kernel::MayRejectAny<TPlainLanes>(ordinary));
        for (const std::uint64_t draw : draws) {
            const random_draw::TMapped mapped = random_draw::MapToBound(draw, bound);
            const TPlainLanes::Reg product =
                block_kernel::ProductBits32To95<TPlainLanes>(draw, bound);
            ASSERT_EQ(product >> 32, mapped.value) << "draw " << draw;
            if (!mapped.accepted) {
                ASSERT_TRUE(block_kernel::MayRejectAny<TPlainLanes>(product)) << "draw " << draw;
                // Taken with the block's other draws, as the loop takes them.
                ASSERT_TRUE(
                    block_kernel::MayRejectAny<TPlainLanes>(TPlainLanes::Min32(ordinary, product)))
                    << "draw " << draw;
            }
        }
    }
}

} // namespace
