#include "estimate/point_sampler.h"

#include "estimate/fast_sampler.h"
#include "estimate/run_state.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"

#include <cstdint>
#include <thread>

void ThrowPointsOneByOne(TCanvas& canvas) {
    // A negative radius samples as its magnitude does.
    const std::int64_t r = HalfSide(Radius);
    const auto bound = static_cast<std::uint64_t>(2 * r);
    for (std::int32_t i = 0; i < PointCount; ++i) {
        const std::int64_t x = static_cast<std::int64_t>(Random(bound)) - r;
        const std::int64_t y = static_cast<std::int64_t>(Random(bound)) - r;
        PointX = static_cast<double>(x);
        PointY = static_cast<double>(y);
        canvas.Pixels(x + kCentre, y + kCentre) = clBlack;
        if (OnOrInsideCircle(x, y, r))
            ++InsideCount;
    }
}

void ThrowPoints(TCanvas& canvas) {
    ThrowPointsFast(canvas, WidestInstructionSet(),
                    ThreadsFor(PointCount, std::thread::hardware_concurrency()));
}
