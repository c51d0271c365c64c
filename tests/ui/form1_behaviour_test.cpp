// The main window's behaviour, the same on every window backend: texts set in both boxes, a press
// of Button1, and then the results, the picture as the screen shows it and the error box, read
// through the window classes' neutral headers, with the user's few steps played by the backend's
// test support (form_user.h). The window's own tests on each backend go further.
#include "platform/canvas/canvas.h"
#include "platform/widgets/application.h"
#include "tests/support/form_user.h"
#include "ui/unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kBlack = 0x000000;

// Sets both texts, then presses the button.
std::vector<TErrorBoxSeen> PressWith(std::string_view r, std::string_view n) {
    Form1->Edit1->SetText(r);
    Form1->Edit2->SetText(n);
    return FormUser::Press(*Form1->Button1);
}

// The picture as the run left it on the canvas, 0xRRGGBB, all white before the first run.
std::vector<std::uint32_t> Drawn() {
    std::vector<std::uint32_t> pixels(std::size_t{TCanvas::Width} * TCanvas::Height, kWhite);
    if (const TCanvas* canvas = Form1->Image1->Picture())
        std::transform(canvas->Bits().begin(), canvas->Bits().end(), pixels.begin(),
                       [](TColor color) { return color & 0xffffff; });
    return pixels;
}

std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y * TCanvas::Width + x)];
}

std::ptrdiff_t Black(const std::vector<std::uint32_t>& pixels) {
    return std::count(pixels.begin(), pixels.end(), kBlack);
}

// A result's text as a number, whichever decimal separator it has. strtod reads the C locale's
// ".", the only one there is here; Emscripten's C++ library has no from_chars for doubles.
double Number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && end == text.c_str() + text.size()) << text;
    return value;
}

void ExpectOneErrorBox(const std::vector<TErrorBoxSeen>& boxes, std::string_view text) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, text);
    EXPECT_EQ(boxes[0].Caption, Application->Title());
    EXPECT_TRUE(boxes[0].StopIcon);
    EXPECT_EQ(boxes[0].Buttons, 1);
}

// The screen shows what the run drew, pixel for pixel.
void ExpectShownAsDrawn() {
    EXPECT_TRUE(FormUser::Shown(*Form1->Image1) == Drawn());
}

} // namespace

// r = 50: a square of 100 x 100 from (50, 50), its circle, and N points in it.
TEST(Form1Behaviour, ARunShowsBothResultsAndItsPoints) {
    EXPECT_TRUE(PressWith("50", "20000").empty());
    const double pi = Number(Form1->Label2->Caption());
    const double s = Number(Form1->Label1->Caption());
    EXPECT_GT(pi, 3.0);
    EXPECT_LT(pi, 3.3);
    EXPECT_NEAR(s, 2500 * pi, 1e-9 * s); // S = r² · Pi
    const std::vector<std::uint32_t> drawn = Drawn();
    EXPECT_EQ(At(drawn, 50, 50), kBlack); // the square's corners
    EXPECT_EQ(At(drawn, 149, 149), kBlack);
    EXPECT_EQ(At(drawn, 49, 100), kWhite); // and nothing outside it
    EXPECT_EQ(At(drawn, 150, 100), kWhite);
    EXPECT_GT(Black(drawn), 5000); // 20000 points on 10000 pixels
    ExpectShownAsDrawn();
}

TEST(Form1Behaviour, NegativeNDrawsNoPointsAndShowsZeroes) {
    EXPECT_TRUE(PressWith("50", "-5").empty());
    EXPECT_EQ(Form1->Label1->Caption(), "0");
    EXPECT_EQ(Form1->Label2->Caption(), "0");
    const std::vector<std::uint32_t> drawn = Drawn();
    EXPECT_EQ(At(drawn, 50, 50), kBlack);
    EXPECT_EQ(At(drawn, 100, 100), kWhite); // the centre, where no point is drawn
    EXPECT_LT(Black(drawn), 1000);          // the square's and the circle's outlines alone
    ExpectShownAsDrawn();
}

TEST(Form1Behaviour, NZeroShowsTheErrorBoxAfterTheSquareAndCircleAndKeepsTheResults) {
    ASSERT_TRUE(PressWith("50", "20000").empty());
    const std::string s = Form1->Label1->Caption();
    const std::string pi = Form1->Label2->Caption();
    ExpectOneErrorBox(PressWith("50", "0"), "Invalid floating point operation.");
    EXPECT_EQ(Form1->Label1->Caption(), s);
    EXPECT_EQ(Form1->Label2->Caption(), pi);
    const std::vector<std::uint32_t> drawn = Drawn();
    EXPECT_EQ(At(drawn, 50, 50), kBlack);
    EXPECT_EQ(At(drawn, 100, 100), kWhite);
    EXPECT_LT(Black(drawn), 1000);
    ExpectShownAsDrawn();
}

struct TRefusal {
    const char* Name;
    std::string_view R, N;
    std::string_view Text;
};

class Form1Refusal : public testing::TestWithParam<TRefusal> {};

// A refused text stops the run after it has wiped the last square: the picture is white, and
// the results stay as the last run left them.
TEST_P(Form1Refusal, ShowsTheErrorBoxAndAWhitePictureAndKeepsTheResults) {
    ASSERT_TRUE(PressWith("50", "20000").empty());
    const std::string s = Form1->Label1->Caption();
    const std::string pi = Form1->Label2->Caption();
    ExpectOneErrorBox(PressWith(GetParam().R, GetParam().N), GetParam().Text);
    EXPECT_EQ(Form1->Label1->Caption(), s);
    EXPECT_EQ(Form1->Label2->Caption(), pi);
    EXPECT_EQ(Black(Drawn()), 0);
    ExpectShownAsDrawn();
    // The window goes on: the next press runs.
    EXPECT_TRUE(PressWith("50", "10").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form1Refusal,
    testing::Values(TRefusal{"both_boxes_empty", "", "", "'' is not a valid integer value."},
                    TRefusal{"r_refused", "5O", "10", "'5O' is not a valid integer value."},
                    TRefusal{"N_refused", "50", "1e3", "'1e3' is not a valid integer value."}),
    [](const testing::TestParamInfo<TRefusal>& info) { return std::string(info.param.Name); });

// Started as the program starts: the application, then its main form, shown.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    FormUser::Open(*Form1);
    return RUN_ALL_TESTS();
}
