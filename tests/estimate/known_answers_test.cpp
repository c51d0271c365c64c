// Known answers of whole runs: for fixed seeds and a few radii and counts, the count k, a hash of
// the picture and both result texts, committed here. The one-by-one loop and every block loop
// this machine runs (the emulated AVX-512 one everywhere), on one thread and on several, must
// give them, and so must every processor the suite runs on (x86-64, and aarch64 under
// emulation): a run's result never depends on the machine.
#include "estimate/estimate_run.h"
#include "estimate/point_sampler.h"
#include "estimate/square.h"
#include "platform/canvas/canvas.h"
#include "platform/runtime/random.h"
#include "sampler/block_loops_under_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TKnownAnswer {
    std::uint32_t seed;
    std::int32_t radius;
    std::int32_t count;
    std::int32_t inside;
    std::uint64_t pictureHash;
    const char* s;
    const char* pi;
};

const TKnownAnswer kKnownAnswers[] = {
    {1, 100, 1000000, 785855, 0x33339ff56843cd25, "31434.2", "3.14342"},
    {2, 1, 1000, 749, 0x50421f64172c4595, "2.996", "2.996"},
    {3, 150, 300000, 235704, 0x74856affc1da7345, "70711.2", "3.14272"},
    {4, 37, 12345, 9673, 0x7a513646573b875d, "4290.75317942487", "3.13422438234103"},
    {5, 1000000000, 300000, 235736, 0x346d1a4744e33025, "3.14314666666667E18", "3.14314666666667"},
    {6, 2147483647, 100000, 78383, 0x346d1a4744e33025, "1.44591113938297E19", "3.13532"},
    {7, -2147483647 - 1, 100000, 78558, 0x346d1a4744e33025, "1.44913932094247E19", "3.14232"},
    {8, 0, 10, 10, 0x707238188a60a11c, "0", "4"},
    {9, -60, 4097, 3212, 0xd01e1f587ec808cd, "11289.4312911887", "3.1359531364413"},
    {10, 1000, 300000, 235555, 0x63f1d635c2babf9c, "3140733.33333333", "3.14073333333333"},
};

// FNV-1a over the pixels' colours, each taken as four bytes from the lowest up, so that the hash
// does not depend on the machine's byte order.
std::uint64_t HashOf(const TCanvas& canvas) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const TColor colour : canvas.Bits())
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (colour >> shift) & 0xff;
            hash *= 0x100000001b3;
        }
    return hash;
}

using TThrower = std::function<TThrowOutcome(TCanvas&, std::int64_t r, std::int32_t count)>;

struct TNamedThrower {
    std::string name;
    TThrower thrower;
};

std::vector<TNamedThrower> Throwers() {
    std::vector<TNamedThrower> throwers{{"one by one", ThrowPointsOneByOne}};
    for (const TBlockLoopUnderTest& loop : BlockLoopsUnderTest()) {
        if (loop.drawBlock == nullptr)
            continue; // the tests of the block loops say why
        for (const unsigned threads : {1u, 4u})
            throwers.push_back({loop.name + " on " + std::to_string(threads) + " threads",
                                [=](TCanvas& canvas, std::int64_t r, std::int32_t count) {
                                    return ThrowPointsFastOn(canvas, loop.drawBlock, threads, r,
                                                             count);
                                }});
    }
    return throwers;
}

TEST(KnownAnswers, EveryWayOfThrowingGivesTheCommittedRun) {
    for (const TKnownAnswer& known : kKnownAnswers)
        for (const auto& [name, thrower] : Throwers()) {
            auto canvas = std::make_unique<TCanvas>();
            const TRect square = SquareOf(known.radius);
            canvas->Rectangle(square.Left, square.Top, square.Right, square.Bottom);
            canvas->Ellipse(square.Left, square.Top, square.Right, square.Bottom);
            RandomizeWith(known.seed);
            const TThrowOutcome outcome = thrower(*canvas, HalfSide(known.radius), known.count);
            const auto inside = static_cast<std::int32_t>(outcome.inside);
            const TRunResults results = ResultsOf(known.radius, inside, known.count);
            const std::uint64_t hash = HashOf(*canvas);
            EXPECT_TRUE(inside == known.inside && hash == known.pictureHash &&
                        results.S == known.s && results.Pi == known.pi)
                << name << " gave {" << known.seed << ", " << known.radius << ", " << known.count
                << ", " << inside << ", 0x" << std::hex << hash << std::dec << ", \"" << results.S
                << "\", \"" << results.Pi << "\"}";
        }
}

} // namespace
