// The ellipse against its definition: the pixels whose centres lie on or inside the ellipse
// inscribed in the box, outlined where a 4-neighbour lies outside. Small boxes are compared
// with a brute-force statement of that definition, the boxes drawn whole are checked for the
// shape's properties, and huge boxes (up to the whole 64-bit plane) for exactness where they
// cross the picture.
#include "platform/canvas/canvas.h"
#include "platform/wide_integer/uint128.h"

#include "picture_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Whether the centre of pixel (x, y) lies on or inside the ellipse inscribed in box, computed
// per pixel: with W = g w, H = g h (g their gcd) and u, v the doubled offsets of the pixel's
// centre from the box's, (u / W)^2 + (v / H)^2 <= 1 is u^2 h^2 + v^2 w^2 <= g^2 w^2 h^2. The
// factors u h, v w and g w h = W h are products of two numbers below 2^64, and their squares
// and the sum are checked, so a box whose reduced form outgrows 128 bits fails the test rather
// than pass it wrongly.
bool ReferenceInside(const TRect& corners, std::int64_t x, std::int64_t y) {
    const std::int64_t left = std::min(corners.Left, corners.Right);
    const std::int64_t right = std::max(corners.Left, corners.Right);
    const std::int64_t top = std::min(corners.Top, corners.Bottom);
    const std::int64_t bottom = std::max(corners.Top, corners.Bottom);
    if (x < left || x >= right || y < top || y >= bottom)
        return false;
    // from <= p < to: both differences fit 64 bits, and so does their difference, 2 p + 1 - from
    // - to, whose size is below to - from.
    const auto distance = [](std::int64_t from, std::int64_t to) {
        return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    };
    const auto offset = [&](std::int64_t p, std::int64_t from, std::int64_t to) {
        const std::uint64_t before = distance(from, p), after = distance(p, to) - 1;
        return before > after ? before - after : after - before;
    };
    const std::uint64_t W = distance(left, right), H = distance(top, bottom), g = std::gcd(W, H);
    const std::uint64_t w = W / g, h = H / g, u = offset(x, left, right),
                        v = offset(y, top, bottom);
    bool overflow = false;
    const auto square = [&](TUint128 s) {
        const auto low = static_cast<std::uint64_t>(s);
        overflow = overflow || s >> 64 != 0;
        return TUint128{low} * low;
    };
    const TUint128 a = square(TUint128{u} * h), b = square(TUint128{v} * w);
    const TUint128 lhs = a + b, rhs = square(TUint128{W} * h);
    if (overflow || lhs < a)
        ADD_FAILURE() << "the reference cannot state this box in 128 bits";
    return lhs <= rhs;
}

TColor ReferenceColor(const TRect& box, int x, int y) {
    if (!ReferenceInside(box, x, y))
        return kBackground;
    const bool outline = !ReferenceInside(box, x - 1, y) || !ReferenceInside(box, x + 1, y) ||
                         !ReferenceInside(box, x, y - 1) || !ReferenceInside(box, x, y + 1);
    return outline ? kPen : kBrush;
}

std::unique_ptr<TCanvas> Drawn(const TRect& box) {
    auto canvas = MakeCanvas();
    canvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    return canvas;
}

TEST(EllipseTest, MatchesTheDefinitionOnEverySmallBox) {
    // In full view, and cut by each side of the picture.
    const int corners[][2] = {{3, 5}, {-4, -6}, {194, 193}, {-3, 195}};
    for (int w = 1; w <= 12; ++w)
        for (int h = 1; h <= 12; ++h)
            for (const auto& [x, y] : corners) {
                const TRect box{x, y, x + w, y + h};
                SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << x << ", " << y);
                const auto expected = [&](int px, int py) { return ReferenceColor(box, px, py); };
                EXPECT_TRUE(PictureIs(*Drawn(box), expected));
                // A negative radius hands the corners over swapped.
                EXPECT_TRUE(PictureIs(*Drawn({x + w, y + h, x, y}), expected));
                EXPECT_TRUE(PictureIs(*Drawn({x + w, y, x, y + h}), expected));
            }
}

// The shape's own properties, for boxes in full view.
TEST(EllipseTest, IsAClosedOutlineAroundTheBrushSymmetricInItsBox) {
    struct TCase {
        const char* name;
        TRect box;
    };
    const TCase cases[] = {
        {"1 x 1", {10, 10, 11, 11}},
        {"2 x 2", {10, 10, 12, 12}},
        {"3 x 3", {10, 10, 13, 13}},
        {"2 x 5", {10, 10, 12, 15}},
        {"5 x 2", {10, 10, 15, 12}},
        {"4 x 4", {10, 10, 14, 14}},
        {"7 x 7", {10, 10, 17, 17}},
        {"8 x 3", {10, 10, 18, 13}},
        {"13 x 30", {10, 10, 23, 40}},
        {"circle of r = 1", {99, 99, 101, 101}},
        {"circle of r = 20", {80, 80, 120, 120}},
        {"circle of r = 100", {0, 0, 200, 200}},
        {"200 x 51", {0, 75, 200, 126}},
        {"37 x 120", {81, 40, 118, 160}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TRect& b = c.box;
        const auto canvas = Drawn(b);
        const auto at = [&](std::int64_t x, std::int64_t y) {
            return std::as_const(*canvas).Pixels(x, y);
        };
        const auto drawn = [&](std::int64_t x, std::int64_t y) {
            return at(x, y) == kPen || at(x, y) == kBrush;
        };
        // Within the box, and touching each of its sides. (A box more than about twice as tall
        // as the square of its even width, 2 x 8 say, has no pixel centre in its top and
        // bottom rows, and the same across; none of these is that thin.)
        bool top = false, bottom = false, left = false, right = false;
        for (int y = 0; y < TCanvas::Height; ++y)
            for (int x = 0; x < TCanvas::Width; ++x) {
                if (!drawn(x, y))
                    continue;
                ASSERT_TRUE(b.Left <= x && x < b.Right && b.Top <= y && y < b.Bottom)
                    << x << ", " << y;
                top |= y == b.Top, bottom |= y + 1 == b.Bottom;
                left |= x == b.Left, right |= x + 1 == b.Right;
            }
        EXPECT_TRUE(top && bottom && left && right);
        // Symmetric about both axes of the box.
        for (std::int64_t y = b.Top; y < b.Bottom; ++y)
            for (std::int64_t x = b.Left; x < b.Right; ++x) {
                EXPECT_EQ(at(x, y), at(b.Left + b.Right - 1 - x, y)) << x << ", " << y;
                EXPECT_EQ(at(x, y), at(x, b.Top + b.Bottom - 1 - y)) << x << ", " << y;
            }
        // The outline is the drawn pixels with a 4-neighbour left undrawn; the brush has all four
        // drawn, so nothing leaks from the inside to the outside but through the outline.
        std::vector<std::array<std::int64_t, 2>> outline;
        for (std::int64_t y = b.Top; y < b.Bottom; ++y)
            for (std::int64_t x = b.Left; x < b.Right; ++x) {
                if (!drawn(x, y))
                    continue;
                const bool open =
                    !drawn(x - 1, y) || !drawn(x + 1, y) || !drawn(x, y - 1) || !drawn(x, y + 1);
                EXPECT_EQ(at(x, y), open ? kPen : kBrush) << x << ", " << y;
                if (open)
                    outline.push_back({x, y});
            }
        // ... and it is one 8-connected curve: one pixel thin, it steps diagonally where the
        // rows shift, so it is not 4-connected there.
        ASSERT_FALSE(outline.empty());
        std::vector<std::array<std::int64_t, 2>> reached{outline.front()}, todo{outline.front()};
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            for (const auto& p : outline)
                if (std::max(std::abs(p[0] - x), std::abs(p[1] - y)) == 1 &&
                    std::find(reached.begin(), reached.end(), p) == reached.end()) {
                    reached.push_back(p);
                    todo.push_back(p);
                }
        }
        EXPECT_EQ(reached.size(), outline.size());
    }
}

// Boxes far larger than the picture, clipped to it: the runs' circles up to r = 2^31 (whose
// part in view is all inside), and boxes of those sizes placed so that their curve crosses the
// picture at its steepest, flattest and diagonal parts, up to 64-bit corners. The canvas sits
// between guard blocks, which must stay as they were.
TEST(EllipseTest, IsExactWhereAHugeBoxCrossesThePicture) {
    constexpr std::int64_t k2p30 = std::int64_t{1} << 30, k2p31 = std::int64_t{1} << 31,
                           k2p62 = std::int64_t{1} << 62;
    // q / sqrt(2), rounded: how far from its centre a circle of half side q passes at 45 degrees.
    constexpr std::int64_t kDiag31 = 1518500250, kDiag62 = 3260954456333195553;
    // The box of half sides a and b around (x, y); negative halves swap its corners.
    const auto around = [](std::int64_t x, std::int64_t y, std::int64_t a, std::int64_t b) {
        return TRect{x - a, y - b, x + a, y + b};
    };
    struct TCase {
        const char* name;
        TRect box;
    };
    const TCase cases[] = {
        {"circle of r = 10^6", around(100, 100, 1000000, 1000000)},
        {"circle of r = 2^31 - 1", around(100, 100, k2p31 - 1, k2p31 - 1)},
        {"circle of r = 2^31", around(100, 100, k2p31, k2p31)},
        {"circle of r = -2^31", around(100, 100, -k2p31, -k2p31)},
        {"whole 64-bit plane", {kMin, kMin, kMax, kMax}},
        {"r = 10^6, right end in view", around(100 - 1000000, 100, 1000000, 1000000)},
        {"r = 2^31, right end in view", around(100 - k2p31, 100, k2p31, k2p31)},
        {"r = 2^31, top in view", around(100, 100 + k2p31, k2p31, k2p31)},
        {"r = 2^31 - 1, lower left in view",
         around(100 + kDiag31, 100 - kDiag31, k2p31 - 1, k2p31 - 1)},
        {"r = 2^31, upper right in view", around(100 - kDiag31, 100 + kDiag31, k2p31, k2p31)},
        {"2^32 x 2^31, diagonal in view", around(100 - kDiag31, 100 - kDiag31 / 2, k2p31, k2p30)},
        {"2^32 - 2 x 2^32, diagonal in view",
         around(100 - kDiag31, 100 - kDiag31, k2p31 - 1, k2p31)},
        {"2^63 x 2^63, right end in view", around(100 - k2p62, 100, k2p62, k2p62)},
        {"2^63 x 2^63, diagonal in view", around(100 - kDiag62, 100 - kDiag62, k2p62, k2p62)},
        // The curve passes by the picture, with the box's corner in view; the span of each row in
        // view lies 2^33 pixels away, a distance an int cannot hold.
        {"box's top left corner alone in view", {150, 150, k2p31 * 8, k2p31 * 8}},
        {"box's bottom right corner alone in view", {150 - k2p31 * 8, 150 - k2p31 * 8, 50, 50}},
        // Row 100 ends at x = 100 exactly, where a long double square root falls short.
        {"about 2^60 square, span end rounded down in long double",
         {-1338053205049952485, -1587000523363261155, 390412698509462744, 141465380196154074}},
    };
    constexpr TColor kGuard = 0x5a5a5a5a;
    struct TGuarded {
        std::array<TColor, 1024> before;
        TCanvas canvas;
        std::array<TColor, 1024> after;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto guarded = std::make_unique<TGuarded>();
        guarded->before.fill(kGuard);
        guarded->after.fill(kGuard);
        TCanvas& canvas = guarded->canvas;
        UseTestColours(canvas);
        canvas.Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
        EXPECT_TRUE(PictureIs(canvas, [&](int x, int y) { return ReferenceColor(c.box, x, y); }));
        const auto intact = [&](const auto& guard) {
            return std::all_of(guard.begin(), guard.end(), [&](TColor g) { return g == kGuard; });
        };
        EXPECT_TRUE(intact(guarded->before) && intact(guarded->after));
        EXPECT_EQ(canvas.Pen.Color, kPen);
        EXPECT_EQ(canvas.Brush.Color, kBrush);
    }
}

} // namespace
