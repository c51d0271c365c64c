// The two ways of throwing a run's points, and the run's choice between the fast sampler's
// copies; both take the generator from where it stands and leave it past the points.
#include "estimate/point_sampler.h"

#include "estimate/sampler/fast_sampler.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"
#include "platform/system/usable_cpus.h"

#include <cassert>

TThrowOutcome ThrowPointsOneByOne(TCanvas& canvas, std::int64_t halfSide, std::int32_t count) {
    const auto bound = static_cast<std::uint64_t>(2 * halfSide);
    TThrowOutcome outcome;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t x = static_cast<std::int64_t>(Random(bound)) - halfSide;
        const std::int64_t y = static_cast<std::int64_t>(Random(bound)) - halfSide;
        outcome.last = {x, y};
        canvas.Pixels(x + kCentre, y + kCentre) = clBlack;
        if (OnOrInsideCircle(x, y, halfSide))
            ++outcome.inside;
    }
    return outcome;
}

TThrowOutcome ThrowPointsFastOn(TCanvas& canvas, TDrawBlock drawBlock, unsigned threads,
                                std::int64_t halfSide, std::int32_t count) {
    if (count <= 0)
        return {};
    const auto points = static_cast<std::uint64_t>(count);
    const TRandomPosition start = CurrentRandomPosition();
    // The generator stands on a whole draw after seeding and after any whole number of points.
    assert(random_draw::IsLowHalf(start.next));
    const random_draw::TPointStream stream = random_draw::PointStreamOf(
        start.key, random_draw::DrawHolding(start.next), static_cast<std::uint64_t>(halfSide));
    const TFastThrow thrown = ThrowPointsFast(drawBlock, threads, stream, points);
    SkipRandom(stream.plan.halvesPerPoint * points);
    thrown.hits.PaintOn(canvas);
    return thrown.outcome;
}

TThrowOutcome ThrowPoints(TCanvas& canvas, std::int32_t r, std::int32_t count) {
    return ThrowPointsFastOn(canvas, DrawBlockFor(WidestInstructionSet()),
                             ThreadsFor(count, UsableCpuCount()), HalfSide(r), count);
}
