// The main window under Wine, driven as a user drives it: the Tab chain, the start button by
// mouse, Space and Enter, the error box of empty boxes and of N = 0, and a run's results and
// picture.
#include "form1_session.h"

#include "platform/widgets/win32/wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

HWND Handle(const TControl* control) {
    return NativeWindow(*control);
}

// Expects the error box over the window with `text`, the application's title, the stop icon and
// a single OK, with the window taking no input until it is closed; then closes it.
void ExpectErrorBox(TForm1Session& session, const std::wstring& text) {
    HWND box = User::WaitForMessageBox(session.Window());
    ASSERT_TRUE(box);
    const User::TMessageBox read = User::Read(box);
    EXPECT_EQ(read.Text, text);
    EXPECT_EQ(read.Caption, ToWide(session.Application().Title()));
    EXPECT_EQ(read.Icon, LoadIconW(nullptr, IDI_HAND));
    EXPECT_EQ(read.Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(GetWindow(box, GW_OWNER), session.Window());
    EXPECT_FALSE(IsWindowEnabled(session.Window())); // modal to it
    ASSERT_TRUE(User::CloseMessageBox(box));
    EXPECT_TRUE(User::WaitUntil([&] { return IsWindowEnabled(session.Window()) != FALSE; }));
}

bool ShowsWhite(HWND picture) {
    int width = 0, height = 0;
    const auto shown = User::Shown(picture, width, height);
    return std::all_of(shown.begin(), shown.end(),
                       [](std::uint32_t pixel) { return pixel == 0xffffffu; });
}

// What the picture shows is the canvas, pixel for pixel.
bool ShowsCanvas(HWND picture, const TCanvas& canvas) {
    int width = 0, height = 0;
    const auto shown = User::Shown(picture, width, height);
    const auto bits = canvas.Bits();
    return width == TCanvas::Width && height == TCanvas::Height &&
           std::equal(
               shown.begin(), shown.end(), bits.begin(), bits.end(),
               [](std::uint32_t screen, TColor pixel) { return screen == (pixel & 0xffffff); });
}

double Number(const std::wstring& text) {
    return std::stod(text);
}

} // namespace

TEST(Form1Run, TabGoesFromEdit1ToEdit2ToButton1AndRoundAgain) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        const HWND chain[] = {Handle(Form1->Edit1), Handle(Form1->Edit2), Handle(Form1->Button1),
                              Handle(Form1->Edit1)};
        ASSERT_TRUE(User::WaitUntil([&] { return User::Focus(window) == chain[0]; }));
        for (std::size_t i = 1; i < std::size(chain); ++i) {
            User::PressKey(window, VK_TAB);
            EXPECT_TRUE(User::WaitUntil([&] { return User::Focus(window) == chain[i]; })) << i;
        }
    });
}

TEST(Form1Run, EmptyBoxesGiveTheErrorBoxAndAWhitePictureByMouseSpaceAndEnter) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        HWND picture = Handle(Form1->Image1);
        const std::wstring refused = L"'' is not a valid integer value.";

        User::Click(Handle(Form1->Button1));
        ExpectErrorBox(session, refused);
        EXPECT_TRUE(User::WaitUntil([&] { return ShowsWhite(picture); }));

        // The button keeps the focus the click gave it; the keys press it again.
        for (UINT key : {UINT{VK_SPACE}, UINT{VK_RETURN}}) {
            ASSERT_TRUE(
                User::WaitUntil([&] { return User::Focus(window) == Handle(Form1->Button1); }));
            User::PressKey(window, key);
            ExpectErrorBox(session, refused);
        }
        EXPECT_EQ(User::Text(Handle(Form1->Label1)), L"");
        EXPECT_EQ(User::Text(Handle(Form1->Label2)), L"");
    });
}

TEST(Form1Run, AClickOnThePartOfTheButtonStillInViewPressesIt) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        HWND button = Handle(Form1->Button1);
        // A window so low that only the button's top 7 pixels show above its bottom edge.
        RECT frame, client, place;
        GetWindowRect(window, &frame);
        GetClientRect(window, &client);
        GetWindowRect(button, &place);
        POINT top{place.left, place.top};
        ScreenToClient(window, &top);
        const int shown = 7;
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left,
                     frame.bottom - frame.top - client.bottom + top.y + shown,
                     SWP_NOMOVE | SWP_NOZORDER);
        GetWindowRect(button, &place);
        const POINT scrolled{GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT)};
        User::MouseClickAt({(place.left + place.right) / 2, place.top + shown / 2});
        ExpectErrorBox(session, L"'' is not a valid integer value.");

        // Neither the click, nor the run it started, nor the focus coming back to the button
        // once the box is closed scrolls: the button stays where the user clicked it.
        SendMessageW(window, WM_NULL, 0, 0); // once the loop has handled what came before
        EXPECT_EQ(GetScrollPos(window, SB_HORZ), scrolled.x);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), scrolled.y);
        RECT after;
        GetWindowRect(button, &after);
        EXPECT_EQ(after.top, place.top);
        EXPECT_EQ(after.left, place.left);
    });
}

TEST(Form1Run, ARunShowsItsResultsAndPictureAndNZeroKeepsTheResults) {
    TForm1Session session;
    session.Run([&] {
        HWND label1 = Handle(Form1->Label1);
        HWND label2 = Handle(Form1->Label2);
        RECT before;
        GetWindowRect(label1, &before);
        User::SetText(Handle(Form1->Edit1), L"100");
        User::SetText(Handle(Form1->Edit2), L"100000");
        User::Click(Handle(Form1->Button1));
        ASSERT_TRUE(User::WaitUntil([&] { return !User::Text(label2).empty(); }));

        const std::wstring s = User::Text(label1);
        const std::wstring pi = User::Text(label2);
        EXPECT_NEAR(Number(pi), 3.14, 0.05);
        // S is r^2 times the pi estimate, both to the digits shown.
        EXPECT_NEAR(Number(s), 100.0 * 100.0 * Number(pi), 1e-9 * Number(s));
        // The result grew from its left edge to its text's width.
        RECT after;
        GetWindowRect(label1, &after);
        EXPECT_EQ(after.left, before.left);
        EXPECT_GT(after.right - after.left, 0);
        EXPECT_TRUE(User::WaitUntil(
            [&] { return ShowsCanvas(Handle(Form1->Image1), *Form1->Image1->Picture()); }));

        // N = 0 draws the new square and circle, then stops at the division: the results stay.
        User::SetText(Handle(Form1->Edit2), L"0");
        User::Click(Handle(Form1->Button1));
        ExpectErrorBox(session, L"Invalid floating point operation.");
        EXPECT_EQ(User::Text(label1), s);
        EXPECT_EQ(User::Text(label2), pi);

        // And the window runs again as before.
        User::SetText(Handle(Form1->Edit2), L"1000");
        User::Click(Handle(Form1->Button1));
        EXPECT_TRUE(User::WaitUntil([&] { return User::Text(label2) != pi; }));
    });
}
