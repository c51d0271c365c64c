// The estimate run end to end: texts in, picture and result texts out, and the run state it
// leaves behind, on success and on each kind of failure.
//
// The run seeds itself from the clock, so the tests replay its points afterwards from the
// generator's key.
#include "estimate/estimate_run.h"
#include "estimate/run_state.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/number_settings.h"
#include "platform/runtime/random.h"
#include "platform/runtime/random_draw.h"
#include "platform/runtime/run_errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using TPicture = std::array<TColor, TCanvas::Width * TCanvas::Height>;

TPicture PictureOf(const TCanvas& canvas) {
    TPicture picture;
    std::copy(canvas.Bits().begin(), canvas.Bits().end(), picture.begin());
    return picture;
}

bool AllWhite(const TCanvas& canvas) {
    for (TColor c : canvas.Bits())
        if (c != clWhite)
            return false;
    return true;
}

// True when every black pixel lies inside the square of half side q around (100, 100).
bool BlackOnlyWithin(const TCanvas& canvas, std::int64_t q) {
    for (int y = 0; y < TCanvas::Height; ++y)
        for (int x = 0; x < TCanvas::Width; ++x)
            if (canvas.Pixels(x, y) == clBlack &&
                !(100 - q <= x && x < 100 + q && 100 - q <= y && y < 100 + q))
                return false;
    return true;
}

struct TReplay {
    std::int32_t inside = 0;
    double lastX = 0;
    double lastY = 0;
    TPicture picture{};
};

// What a run with radius r and n points must have left, worked out from the generator's key
// and the canvas's own drawing operations: the outlines first, then every point on top.
TReplay ReplayRun(std::int64_t r, std::int32_t n) {
    const std::int64_t q = r < 0 ? -r : r;
    const std::uint64_t key = CurrentRandomPosition().key;
    auto canvas = std::make_unique<TCanvas>();
    canvas->Rectangle(100 - q, 100 - q, 100 + q, 100 + q);
    canvas->Ellipse(100 - q, 100 - q, 100 + q, 100 + q);
    TReplay replay;
    const random_draw::TPointStream stream =
        random_draw::PointStreamOf(key, {0}, static_cast<std::uint64_t>(q));
    for (std::int32_t j = 0; j < n; ++j) {
        const auto [x, y] = random_draw::PointAt(stream, static_cast<std::uint64_t>(j));
        canvas->Pixels(x + 100, y + 100) = clBlack;
        // Up to 2^62 each, so the sum of two fits 64 bits.
        const auto square = [](std::int64_t v) { return static_cast<std::uint64_t>(v * v); };
        replay.inside += square(x) + square(y) <= square(q);
        replay.lastX = static_cast<double>(x);
        replay.lastY = static_cast<double>(y);
    }
    replay.picture = PictureOf(*canvas);
    return replay;
}

class EstimateRun : public ::testing::Test {
protected:
    void SetUp() override {
        Radius = PointCount = InsideCount = 0;
        PointX = PointY = 0;
        SetDecimalSeparator(".");
    }

    TRunResults Run(const std::string& r, const std::string& n) {
        return PerformRun(r, n, *canvas);
    }

    // Runs and expects it to end with an Error carrying `message`, producing no results.
    template <class Error>
    void RunAndExpectError(const std::string& r, const std::string& n, const std::string& message) {
        try {
            Run(r, n);
            ADD_FAILURE() << "r = '" << r << "', N = '" << n << "' gave results";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }

    // Runs and checks the picture, the count, the last point and the generator against a replay.
    TRunResults RunAndReplay(std::int32_t r, std::int32_t n) {
        const TRunResults results = Run(std::to_string(r), std::to_string(n));
        const TReplay replay = ReplayRun(r, n);
        EXPECT_EQ(Radius, r);
        EXPECT_EQ(PointCount, n);
        EXPECT_EQ(InsideCount, replay.inside);
        if (n > 0) {
            EXPECT_EQ(PointX, replay.lastX);
            EXPECT_EQ(PointY, replay.lastY);
        }
        const auto bound = static_cast<std::uint64_t>(2 * HalfSide(r));
        EXPECT_EQ(CurrentRandomPosition().next.value,
                  n > 0 ? random_draw::PlanFor(bound).halvesPerPoint * std::uint64_t(n) : 0);
        EXPECT_TRUE(PictureOf(*canvas) == replay.picture) << "r = " << r << ", N = " << n;
        return results;
    }

    std::unique_ptr<TCanvas> canvas = std::make_unique<TCanvas>();
};

TEST_F(EstimateRun, BothTextsEmptyWipesThePictureAndKeepsTheRadius) {
    RunAndReplay(20, 50);
    InsideCount = 7;
    RunAndExpectError<EConvertError>("", "", "'' is not a valid integer value");
    EXPECT_TRUE(AllWhite(*canvas));
    EXPECT_EQ(Radius, 20);
    EXPECT_EQ(InsideCount, 0);
}

TEST_F(EstimateRun, RefusedCountTextKeepsTheNewRadiusAndDrawsNothing) {
    RunAndReplay(100, 1000);
    RunAndExpectError<EConvertError>(" 30", "1.5", "'1.5' is not a valid integer value");
    EXPECT_TRUE(AllWhite(*canvas));
    EXPECT_EQ(Radius, 30);
    EXPECT_EQ(PointCount, 1000);
}

TEST_F(EstimateRun, ZeroCountDrawsSquareAndCircleThenFails) {
    RunAndExpectError<EInvalidOp>("50", "0", "Invalid floating point operation");
    EXPECT_TRUE(PictureOf(*canvas) == ReplayRun(50, 0).picture);
    EXPECT_EQ(Radius, 50);
}

TEST_F(EstimateRun, NegativeCountDrawsNoPointAndShowsZeros) {
    const TRunResults results = RunAndReplay(60, -5);
    EXPECT_EQ(results.S, "0");
    EXPECT_EQ(results.Pi, "0");
}

TEST_F(EstimateRun, ZeroRadiusPutsEveryPointOnTheCentre) {
    const TRunResults results = RunAndReplay(0, 10);
    EXPECT_EQ(results.S, "0");
    EXPECT_EQ(results.Pi, "4");
    EXPECT_EQ(canvas->Pixels(100, 100), clBlack);
    EXPECT_TRUE(BlackOnlyWithin(*canvas, 1));
}

TEST_F(EstimateRun, RadiusOneCountsAllLatticePointsButTheCorner) {
    RunAndReplay(1, 400);
    // Only (-1, -1) of the four lattice points lies outside x^2 + y^2 <= 1.
    for (auto [x, y] : {std::pair{99, 99}, {99, 100}, {100, 99}, {100, 100}})
        EXPECT_EQ(canvas->Pixels(x, y), clBlack) << x << ", " << y;
    EXPECT_TRUE(BlackOnlyWithin(*canvas, 1));
    EXPECT_GT(InsideCount, 0);
    EXPECT_LT(InsideCount, 400);
}

TEST_F(EstimateRun, FullSizeRunEstimatesPiWithoutWrapping) {
    const TRunResults results = RunAndReplay(100, 100000);
    // 4 r^2 k is about 3.1e9 here, past the 32-bit range.
    const double s = std::stod(results.S);
    const double pi = std::stod(results.Pi);
    EXPECT_NEAR(s, 31415.9, 400);
    EXPECT_NEAR(pi, 3.14159, 0.04);
    EXPECT_NEAR(s, pi * 100 * 100, 1e-6 * s);
    // The square's outline runs along all four edges of the picture.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(canvas->Pixels(i, 0), clBlack);
        EXPECT_EQ(canvas->Pixels(i, 199), clBlack);
        EXPECT_EQ(canvas->Pixels(0, i), clBlack);
        EXPECT_EQ(canvas->Pixels(199, i), clBlack);
    }
}

TEST_F(EstimateRun, NextRunWipesThePreviousSquare) {
    RunAndReplay(100, 5000);
    RunAndReplay(20, 5000);
    EXPECT_TRUE(BlackOnlyWithin(*canvas, 20));
}

TEST_F(EstimateRun, SameInputsTwiceDrawDifferentPoints) {
    RunAndReplay(100, 2000);
    const TPicture first = PictureOf(*canvas);
    RunAndReplay(100, 2000);
    EXPECT_FALSE(PictureOf(*canvas) == first);
}

TEST_F(EstimateRun, NegativeRadiusRunsAsItsMagnitude) {
    const TRunResults results = RunAndReplay(-7, 3000);
    EXPECT_NEAR(std::stod(results.S), std::stod(results.Pi) * 49, 1e-9);
    EXPECT_TRUE(BlackOnlyWithin(*canvas, 7));
    RunAndReplay(3, 10);
    EXPECT_TRUE(BlackOnlyWithin(*canvas, 3));
}

TEST_F(EstimateRun, RadiiPastThePictureStillCountEveryPoint) {
    for (std::int32_t r : {150, 1000000, 2147483647, -2147483647 - 1}) {
        const TRunResults results = RunAndReplay(r, 2000);
        const long double pi = std::stold(results.Pi);
        const long double r2 = static_cast<long double>(r) * static_cast<long double>(r);
        EXPECT_NEAR(static_cast<double>(pi), 3.14159, 0.15) << "r = " << r;
        EXPECT_NEAR(static_cast<double>(std::stold(results.S) / (r2 * pi)), 1.0, 1e-13)
            << "r = " << r;
    }
}

TEST(CircleTest, CountsTheRimAndStaysExactAtTheLargestSquare) {
    constexpr std::int64_t q = std::int64_t{1} << 31; // the half side for r = -2^31
    EXPECT_TRUE(OnOrInsideCircle(-1, 0, 1));
    EXPECT_FALSE(OnOrInsideCircle(-1, -1, 1));
    EXPECT_TRUE(OnOrInsideCircle(-q, 0, q));
    EXPECT_FALSE(OnOrInsideCircle(-q, -q, q)); // x^2 + y^2 = 2^63 passes the signed range
    EXPECT_FALSE(OnOrInsideCircle(-q, 1, q));
}

} // namespace
