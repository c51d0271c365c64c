// The main window under Wine as the screen shows it after runs whose results change width: what
// the screen holds of the form, edit boxes left out for their blinking caret, must be what a full
// repaint of the form and every control draws, pixel for pixel. A control that painted its new
// text at its old size, and was then resized, shows stale pixels that only the repaint mends.
#include "form1_session.h"

#include "platform/widgets/win32/wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRun {
    const wchar_t* Name;
    const wchar_t* R;
    const wchar_t* N;
    bool Refused = false; // ends in the error box, which is closed before the screen is read
};

// In this order, each from the window the one before it left: results that grow, shrink, turn
// to scientific notation, to "0", to the longest texts, and a run after an error box.
const TRun kRuns[] = {
    {L"r = 100, N = 100000", L"100", L"100000"},
    {L"r = 20, N = 5000", L"20", L"5000"},
    {L"r = 2, N = 2", L"2", L"2"},
    {L"r = -2147483648, N = 1", L"-2147483648", L"1"},
    {L"N < 0", L"30", L"-7"},
    {L"the longest run", L"100", L"2147483647"},
    {L"N = 0, the error box", L"3", L"0", true},
    {L"after the error box", L"7", L"3"},
};

bool PaintPending(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetUpdateRect(child, nullptr, FALSE))
            return true;
    return false;
}

// The form's client area as the screen shows it once every paint asked for is done, and the
// screen has stopped changing.
std::vector<std::uint32_t> SettledScreen(HWND form, int& width, int& height) {
    std::vector<std::uint32_t> shown;
    User::WaitUntil([&] {
        if (PaintPending(form))
            return false;
        auto now = User::ShownOnScreen(form, width, height);
        const bool settled = now == shown;
        shown = std::move(now);
        return settled;
    });
    return shown;
}

// Blanks the edit boxes' pixels, where the caret comes and goes.
void LeaveOutEditBoxes(HWND form, std::vector<std::uint32_t>& shown, int width) {
    for (const TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
        RECT box;
        GetWindowRect(NativeWindow(*edit), &box);
        MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&box), 2);
        const int height = static_cast<int>(shown.size()) / width;
        for (int y = std::max(0L, box.top); y < std::min<long>(height, box.bottom); ++y)
            for (int x = std::max(0L, box.left); x < std::min<long>(width, box.right); ++x)
                shown[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 0;
    }
}

// The control whose window holds a point of the form's client area, for the failure's message.
std::wstring ControlAt(HWND form, POINT point) {
    HWND child = ChildWindowFromPointEx(form, point, CWP_SKIPINVISIBLE);
    for (const auto& control : Form1->Controls())
        if (NativeWindow(*control) == child)
            return std::wstring(control->Name().begin(), control->Name().end());
    return L"the form";
}

// Where the two differ, the number of pixels and the first of them.
std::wstring Differences(HWND form, const std::vector<std::uint32_t>& shown,
                         const std::vector<std::uint32_t>& repainted, int width) {
    std::size_t count = 0, first = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != repainted[i] && count++ == 0)
            first = i;
    if (count == 0)
        return L"";
    const POINT at{static_cast<LONG>(first % std::size_t(width)),
                   static_cast<LONG>(first / std::size_t(width))};
    std::wostringstream text;
    text << count << L" pixels differ, the first at " << at.x << L"," << at.y << L" in "
         << ControlAt(form, at) << std::hex << L": shown " << shown[first] << L", repainted "
         << repainted[first];
    return text.str();
}

// Takes the screen of the form, forces a full repaint, takes it again, and says where they differ.
std::string AgainstAFullRepaint(HWND form) {
    int width = 0, height = 0;
    auto shown = SettledScreen(form, width, height);
    RedrawWindow(form, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    auto repainted = SettledScreen(form, width, height);
    if (shown.size() != repainted.size())
        return "the form changed size";
    LeaveOutEditBoxes(form, shown, width);
    LeaveOutEditBoxes(form, repainted, width);
    return ToUtf8(Differences(form, shown, repainted, width));
}

std::string Results() {
    return "S \"" + ToUtf8(User::Text(NativeWindow(*Form1->Label1))) + "\", Pi \"" +
           ToUtf8(User::Text(NativeWindow(*Form1->Label2))) + "\"";
}

} // namespace

TEST(Form1Repaint, AfterEachRunTheScreenShowsWhatAFullRepaintDraws) {
    TForm1Session session;
    session.Run([&] {
        HWND form = session.Window();
        for (const TRun& run : kRuns) {
            SCOPED_TRACE(ToUtf8(run.Name));
            User::SetText(NativeWindow(*Form1->Edit1), run.R);
            User::SetText(NativeWindow(*Form1->Edit2), run.N);
            User::Click(NativeWindow(*Form1->Button1));
            if (run.Refused) {
                HWND box = User::WaitForMessageBox(form);
                ASSERT_TRUE(box);
                ASSERT_TRUE(User::CloseMessageBox(box));
            } else {
                // Answered once the loop takes messages again, which is after the click's run.
                SendMessageW(form, WM_NULL, 0, 0);
            }

            EXPECT_EQ(AgainstAFullRepaint(form), "") << Results();
        }
    });
}

// A new density gives every control its new font and place, and each label the size of its text
// in that font, all at once.
TEST(Form1Repaint, AfterADensityChangeTheScreenShowsWhatAFullRepaintDraws) {
    TForm1Session session;
    session.Run([&] {
        HWND form = session.Window();
        User::SetText(NativeWindow(*Form1->Edit1), L"20");
        User::SetText(NativeWindow(*Form1->Edit2), L"5000");
        User::Click(NativeWindow(*Form1->Button1));
        SendMessageW(form, WM_NULL, 0, 0);
        const int dpi = 120;
        RECT suggested{0, 0, MulDiv(783, dpi, 96), MulDiv(540, dpi, 96)};
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        EXPECT_EQ(AgainstAFullRepaint(form), "") << Results();
    });
}
