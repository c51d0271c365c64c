// The run as the click performs it, step by step, and its results; the one writer of the run
// state.
#include "estimate/estimate_run.h"

#include "estimate/point_sampler.h"
#include "estimate/run_state.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/extended_value.h"
#include "platform/runtime/float_to_str.h"
#include "platform/runtime/random.h"
#include "platform/runtime/run_errors.h"
#include "platform/runtime/str_to_int.h"
#include "platform/wide_integer/uint128.h"

#include <cstdint>

namespace {

// numerator / count in extended precision. k = 0 whenever N <= 0, so the only invalid division
// is 0 / 0, which is checked here rather than left to a floating-point trap.
TExtendedValue Divide(TUint128 numerator, std::int32_t count) {
    if (count == 0)
        throw EInvalidOp("Invalid floating point operation");
    return ExtendedQuotient(numerator, count);
}

} // namespace

TRunResults PerformRun(std::string_view radiusText, std::string_view countText, TCanvas& canvas) {
    canvas.Brush.Color = clWhite;
    canvas.FillRect(SquareOf(Radius));
    InsideCount = 0;
    Radius = StrToInt(radiusText);
    PointCount = StrToInt(countText);

    const TRect square = SquareOf(Radius);
    canvas.Rectangle(square.Left, square.Top, square.Right, square.Bottom);
    canvas.Ellipse(square.Left, square.Top, square.Right, square.Bottom);
    Randomize();
    const TThrowOutcome thrown = ThrowPoints(canvas, Radius, PointCount);
    InsideCount = static_cast<std::int32_t>(thrown.inside); // at most PointCount, so it fits
    if (thrown.last) {
        PointX = static_cast<double>(thrown.last->x);
        PointY = static_cast<double>(thrown.last->y);
    }
    return ResultsOf(Radius, InsideCount, PointCount);
}

TRunResults ResultsOf(std::int32_t radius, std::int32_t inside, std::int32_t count) {
    // 4 r^2 k < 2^2 * 2^62 * 2^31: exact in 128 bits, and rounded only by the division.
    const TUint128 r = static_cast<std::uint64_t>(HalfSide(radius));
    const TUint128 k = static_cast<std::uint32_t>(inside);
    const TExtendedValue area = Divide(4 * r * r * k, count);
    const TExtendedValue pi = Divide(4 * k, count);
    return {FloatToStr(area), FloatToStr(pi)};
}
