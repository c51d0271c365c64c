// Fuzzes whole runs: a few runs in a row, each on a fuzzed pair of texts, from a fresh program
// state and a fresh picture. After every run the picture holds only white and black, nothing
// outside the current square is black, and the run state, the error and its message are those
// the run promises for a success, a refused r, a refused N and N = 0.
//
// One pixel is the exception: a run with r = 0 throws every point onto the centre pixel, which
// lies outside its empty square, and the wipe of a square of 0 covers nothing. That pixel stays
// black until a later run draws a square of r != 0 over it.
//
// Input: up to kMaxRuns pairs of texts read with FuzzedDataProvider. A run whose N text would
// ask for more than kMaxPoints points ends the input, to keep each execution short.
#include "estimate/estimate_run.h"
#include "estimate/run_state.h"
#include "fuzz_check.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/float_to_str.h"
#include "platform/runtime/run_errors.h"
#include "platform/runtime/str_to_int.h"
#include "platform/wide_integer/uint128.h"
#include "refusal_message.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kMaxRuns = 4;
constexpr std::int32_t kMaxPoints = 2000;
constexpr std::size_t kMaxTextLength = 40;

std::optional<std::int32_t> Accepted(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// A negative radius draws, samples and wipes as its magnitude does.
std::int64_t HalfSideOf(std::int32_t r) {
    return std::abs(static_cast<std::int64_t>(r));
}

// Only white and black anywhere, and black only inside the square of half side q or on a stray
// centre pixel; whether anything else is black at all.
bool CheckPicture(const TCanvas& canvas, std::int64_t q, bool strayCentre) {
    bool anyBlack = false;
    for (std::int64_t y = 0; y < TCanvas::Height; ++y) {
        for (std::int64_t x = 0; x < TCanvas::Width; ++x) {
            const TColor c = canvas.Pixels(x, y);
            FuzzCheck(c == clWhite || c == clBlack, "a colour other than white and black");
            if (c == clWhite || (strayCentre && x == 100 && y == 100))
                continue;
            const bool inside = 100 - q <= x && x < 100 + q && 100 - q <= y && y < 100 + q;
            FuzzCheck(inside, "black outside the current square");
            anyBlack = true;
        }
    }
    return anyBlack;
}

void CheckSuccess(const TRunResults& results, std::int32_t r, std::int32_t n,
                  const TCanvas& canvas) {
    FuzzCheck(Radius == r && PointCount == n, "the run state does not hold r and N");
    FuzzCheck(InsideCount >= 0 && InsideCount <= (n > 0 ? n : 0), "k out of 0..max(N, 0)");
    const std::int64_t q = HalfSideOf(r);
    if (n > 0) {
        const double low = q == 0 ? 0.0 : static_cast<double>(-q);
        const double high = q == 0 ? 0.0 : static_cast<double>(q - 1);
        FuzzCheck(PointX >= low && PointX <= high && PointY >= low && PointY <= high &&
                      PointX == std::floor(PointX) && PointY == std::floor(PointY),
                  "the latest point is not a lattice point of the square");
    }
    const TUint128 k = static_cast<std::uint32_t>(InsideCount);
    const TUint128 qq = TUint128{static_cast<std::uint64_t>(q)} * static_cast<std::uint64_t>(q);
    FuzzCheck(results.S == FloatToStr(ExtendedQuotient(4 * qq * k, n)), "S is not 4 r^2 k / N",
              results.S);
    FuzzCheck(results.Pi == FloatToStr(ExtendedQuotient(4 * k, n)), "Pi is not 4 k / N",
              results.Pi);
    CheckPicture(canvas, q, q == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Radius = PointCount = InsideCount = 0;
    PointX = PointY = 0;
    const auto canvas = std::make_unique<TCanvas>();
    bool strayCentre = false;

    for (int run = 0; run < kMaxRuns && input.remaining_bytes() > 0; ++run) {
        const std::string rText = input.ConsumeRandomLengthString(kMaxTextLength);
        const std::string nText = input.ConsumeRandomLengthString(kMaxTextLength);
        const std::optional<std::int32_t> r = Accepted(rText);
        const std::optional<std::int32_t> n = Accepted(nText);
        if (r && n && *n > kMaxPoints)
            break;
        const std::int32_t radiusBefore = Radius;
        const std::int32_t countBefore = PointCount;

        try {
            const TRunResults results = PerformRun(rText, nText, *canvas);
            FuzzCheck(r && n && *n != 0, "a run succeeded that must fail", rText + " / " + nText);
            strayCentre = HalfSideOf(*r) == 0 ? strayCentre || *n > 0 : false;
            CheckSuccess(results, *r, *n, *canvas);
        } catch (const EConvertError& error) {
            // Either text refused: the wipe has run, nothing new is drawn, so the picture is
            // all white whatever the runs before drew.
            FuzzCheck(!r || !n, "a run refused two accepted texts", rText + " / " + nText);
            FuzzCheck(error.Message() == RefusalMessage(r ? nText : rText), "wrong refusal message",
                      error.Message());
            FuzzCheck(Radius == (r ? *r : radiusBefore), "Radius after a refused text");
            FuzzCheck(r || PointCount == countBefore, "PointCount changed by a refused r");
            FuzzCheck(InsideCount == 0, "k is not 0 after a refused text");
            FuzzCheck(!CheckPicture(*canvas, HalfSideOf(Radius), strayCentre),
                      "black left after a refusal");
        } catch (const EInvalidOp& error) {
            FuzzCheck(r && n && *n == 0, "an invalid operation without N = 0",
                      rText + " / " + nText);
            FuzzCheck(std::string_view(error.what()) == "Invalid floating point operation",
                      "wrong invalid-operation message", error.what());
            FuzzCheck(Radius == *r && PointCount == 0 && InsideCount == 0,
                      "the run state after N = 0");
            const std::int64_t q = HalfSideOf(*r);
            strayCentre = strayCentre && q == 0;
            CheckPicture(*canvas, q, strayCentre);
            if (q >= 1 && q <= 100)
                FuzzCheck(canvas->Pixels(100 - q, 100 - q) == clBlack,
                          "N = 0 must leave the square drawn");
        }
    }
    return 0;
}
