// The main window under Wine, read back from the live windows: the window and each control at its
// designed place, size and font, scaled to the screen's density, with its text readable by
// WM_GETTEXT; the picture's background before the first run and its repaint only after a change.
#include "form1_session.h"

#include "platform/widgets/form_description.h"
#include "platform/widgets/win32/dpi_scale.h"
#include "platform/widgets/win32/font_choice.h"
#include "platform/widgets/win32/wide_text.h"
#include "ui/form1_description.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Where the test's entry says the window must be, frame included: by default the designed place
// and size, which the 96 dpi screen of the test prefix holds.
RECT ExpectedFrame() {
    const char* frame = std::getenv("MCPI_EXPECTED_FRAME");
    int left = 192, top = 114, width = 783, height = 540;
    if (frame)
        std::sscanf(frame, "%d,%d,%d,%d", &left, &top, &width, &height);
    return {left, top, left + width, top + height};
}

int ExpectedDpi() {
    const char* dpi = std::getenv("MCPI_EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

const wchar_t* ClassOf(TControlKind kind) {
    switch (kind) {
    case TControlKind::Label:
        return L"Static";
    case TControlKind::Edit:
        return L"Edit";
    case TControlKind::Button:
        return L"Button";
    case TControlKind::Image:
        return L"TImage";
    }
    return L"";
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The control's rectangle in its form's client area, as it stands when not scrolled.
RECT ClientPlace(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    HWND form = GetParent(control);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&place), 2);
    OffsetRect(&place, GetScrollPos(form, SB_HORZ), GetScrollPos(form, SB_VERT));
    return place;
}

// Whether the whole control shows in its form's client area.
bool InView(HWND control) {
    RECT place, client, common;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(GetParent(control), &client);
    return IntersectRect(&common, &place, &client) && EqualRect(&common, &place);
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The window's text as the system draws it, one line in the window's font and a label's colours
// from the top-left corner, into a bitmap `width` x `height` of the label's background: the
// pixels of a label as large as its text needs, and no larger, or of a wider one. With `size`,
// the rectangle the system draws that line in.
std::vector<std::uint32_t> DrawnText(HWND window, int width, int height, SIZE* size = nullptr) {
    const std::wstring text = User::Text(window);
    HDC screen = GetDC(nullptr);
    BITMAPINFO layout{};
    layout.bmiHeader.biSize = sizeof layout.bmiHeader;
    layout.bmiHeader.biWidth = width;
    layout.bmiHeader.biHeight = -height; // rows from the top
    layout.bmiHeader.biPlanes = 1;
    layout.bmiHeader.biBitCount = 32;
    layout.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &layout, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all, format);
    if (size) {
        RECT needed{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format | DT_CALCRECT);
        *size = {needed.right - needed.left, needed.bottom - needed.top};
    }
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + std::size_t(width) * std::size_t(height));
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    for (auto& pixel : drawn)
        pixel &= 0xffffff;
    return drawn;
}

// The rectangle the system draws the window's text in, one line in the window's font.
SIZE DrawnTextSize(HWND window) {
    SIZE size{};
    DrawnText(window, 1, 1, &size);
    return size;
}

// Whether the label shows the whole of its text, every pixel as the system draws it unclipped,
// with nothing of it beyond the label's right edge.
bool ShowsItsWholeText(HWND label) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> shown = User::Shown(label, width, height);
    // Twice as wide as the label, to see the ink a narrower label would cut off.
    const std::vector<std::uint32_t> drawn = DrawnText(label, 2 * width, height);
    const std::uint32_t background = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t backgroundPixel =
        (background & 0xff) << 16 | (background & 0xff00) | (background >> 16 & 0xff);
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        for (std::size_t x = 0; x < 2 * columns; ++x) {
            const std::uint32_t pixel = drawn[y * 2 * columns + x];
            if (x < columns ? shown[y * columns + x] != pixel : pixel != backgroundPixel)
                return false;
        }
    return true;
}

// The name a screen reader reads for the window, through the system's accessibility.
std::wstring AccessibleName(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return L"(none)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    object->get_accName(self, &name);
    std::wstring read = name ? name : L"";
    SysFreeString(name);
    object->Release();
    return read;
}

std::wstring AllTexts() {
    std::wstring texts;
    for (const TControlDescription& control : Form1Description.Controls)
        texts += ToWide(control.Text);
    return texts;
}

} // namespace

TEST(Form1Window, OpensWhereDesignedWithItsFrameAndBackground) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        EXPECT_EQ(WindowDpi(window), ExpectedDpi());
        RECT frame;
        GetWindowRect(window, &frame);
        const RECT expected = ExpectedFrame();
        EXPECT_EQ(frame.left, expected.left);
        EXPECT_EQ(frame.top, expected.top);
        EXPECT_EQ(frame.right - frame.left, expected.right - expected.left);
        EXPECT_EQ(frame.bottom - frame.top, expected.bottom - expected.top);

        EXPECT_EQ(ClassName(window), L"TForm1");
        EXPECT_EQ(User::Text(window), L"Form1");
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        for (DWORD part : {DWORD{WS_CAPTION}, DWORD{WS_THICKFRAME}, DWORD{WS_SYSMENU},
                           DWORD{WS_MINIMIZEBOX}, DWORD{WS_MAXIMIZEBOX}})
            EXPECT_EQ(style & part, part) << std::hex << part;
        EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)),
                  GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_EQ(FontOf(window).lfHeight, -Scaled(Form1Description.Font.Height, ExpectedDpi()));
    });
}

// The window that carries the taskbar's button and the Alt+Tab entry is the application's own,
// with the program's icon in both sizes; the form, owned by it, gets none of its own.
TEST(Form1Window, TheApplicationsWindowCarriesTheTaskbarButtonAndTheIcon) {
    TForm1Session session;
    session.Run([&] {
        HWND application = GetWindow(session.Window(), GW_OWNER);
        ASSERT_TRUE(application);
        EXPECT_TRUE(IsWindowVisible(application));
        EXPECT_EQ(User::Text(application), ToWide(session.Application().Title()));
        EXPECT_FALSE(GetWindowLongPtrW(session.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
        EXPECT_FALSE(GetWindowLongPtrW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        for (auto [kind, width, height] :
             {std::tuple{WPARAM{ICON_BIG}, SM_CXICON, SM_CYICON},
              std::tuple{WPARAM{ICON_SMALL}, SM_CXSMICON, SM_CYSMICON}}) {
            const auto icon =
                reinterpret_cast<HICON>(SendMessageW(application, WM_GETICON, kind, 0));
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info)) << kind;
            BITMAP image{};
            GetObjectW(info.hbmColor, sizeof image, &image);
            // In the size the system shows it at the screen's density.
            EXPECT_EQ(image.bmWidth,
                      GetSystemMetricsForDpi(width, static_cast<UINT>(ExpectedDpi())));
            EXPECT_EQ(image.bmHeight,
                      GetSystemMetricsForDpi(height, static_cast<UINT>(ExpectedDpi())));
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    });
}

TEST(Form1Window, EveryControlAtItsPlaceWithItsTextAndFont) {
    TForm1Session session;
    session.Run([&] {
        const int dpi = ExpectedDpi();
        for (std::size_t i = 0; i < Form1Description.Controls.size(); ++i) {
            const TControlDescription& described = Form1Description.Controls[i];
            SCOPED_TRACE(std::string(described.Name));
            HWND control = NativeWindow(*Form1->Controls()[i]);
            EXPECT_EQ(GetParent(control), session.Window());
            EXPECT_EQ(CompareStringOrdinal(ClassName(control).c_str(), -1, ClassOf(described.Kind),
                                           -1, TRUE),
                      CSTR_EQUAL)
                << ClassName(control);
            EXPECT_EQ(User::Text(control), ToWide(described.Text));

            const RECT place = ClientPlace(control);
            EXPECT_EQ(place.left, Scaled(described.Left, dpi));
            EXPECT_EQ(place.top, Scaled(described.Top, dpi));
            if (described.Kind == TControlKind::Label) {
                // As wide as its text and one line of its font high, the rectangle the system
                // draws it in, and showing every pixel of it.
                const SIZE text = DrawnTextSize(control);
                EXPECT_EQ(place.right - place.left, text.cx);
                EXPECT_EQ(place.bottom - place.top, text.cy);
                if (InView(control)) {
                    EXPECT_TRUE(User::WaitUntil([&] { return ShowsItsWholeText(control); }));
                }
            } else {
                EXPECT_EQ(place.right - place.left, Scaled(described.Width, dpi));
                EXPECT_EQ(place.bottom - place.top, Scaled(described.Height, dpi));
            }

            if (described.Kind == TControlKind::Image)
                continue; // it shows no text
            const LOGFONTW font = FontOf(control);
            EXPECT_EQ(font.lfHeight, -Scaled(described.Font.Height, dpi));
            EXPECT_EQ(font.lfWeight, described.Font.Bold ? FW_BOLD : FW_NORMAL);
            // The designed face where it can draw every text of the form, a stand-in that can
            // where it cannot.
            HFONT handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            EXPECT_TRUE(HasGlyphs(handle, AllTexts())) << FaceName(handle);
        }
    });
}

TEST(Form1Window, ScreenReadersNameEachBoxByTheLabelInFrontOfIt) {
    TForm1Session session;
    session.Run([&] {
        EXPECT_EQ(AccessibleName(NativeWindow(*Form1->Edit1)), L"r");
        EXPECT_EQ(AccessibleName(NativeWindow(*Form1->Edit2)), L"N");
        EXPECT_EQ(AccessibleName(NativeWindow(*Form1->Button1)), L"\u041f\u0443\u0441\u043a");
    });
}

TEST(Form1Window, EachControlInTheTabChainComesIntoViewWithTheFocus) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        for (HWND control : {NativeWindow(*Form1->Edit1), NativeWindow(*Form1->Edit2),
                             NativeWindow(*Form1->Button1), NativeWindow(*Form1->Edit1)}) {
            EXPECT_TRUE(User::WaitUntil([&] { return User::Focus(window) == control; }));
            EXPECT_TRUE(User::WaitUntil([&] { return InView(control); }))
                << User::Text(control) << " " << ClientPlace(control).left << ","
                << ClientPlace(control).top;
            User::PressKey(window, VK_TAB);
        }
    });
}

// Six digits, the number of points the user is most likely to type, fit the box whole: typed in,
// with the caret after the last, and the box left, the first digit is still in view.
TEST(Form1Window, ANumberOfSixDigitsTypedIntoNShowsWhole) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        HWND box = NativeWindow(*Form1->Edit2);
        ASSERT_TRUE(
            User::WaitUntil([&] { return User::Focus(window) == NativeWindow(*Form1->Edit1); }));
        User::PressKey(window, VK_TAB);
        ASSERT_TRUE(User::WaitUntil([&] { return User::Focus(window) == box; }));
        const std::wstring number = L"100000";
        for (wchar_t digit : number)
            PostMessageW(box, WM_CHAR, digit, 1);
        ASSERT_TRUE(User::WaitUntil([&] { return User::Text(box) == number; }));
        User::PressKey(window, VK_TAB);
        ASSERT_TRUE(User::WaitUntil([&] { return User::Focus(window) != box; }));

        RECT text;
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
        const auto at = [&](WPARAM character) {
            return static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, character, 0)));
        };
        EXPECT_GE(at(0), text.left);
        // And the last digit ends inside it.
        const LONG digit = at(1) - at(0);
        EXPECT_LE(at(number.size() - 1) + digit, text.right);
    });
}

// A window too low for its controls scrolls them by the wheel, three lines a notch with parts of a
// notch adding up, and by its bar to either end, moving the controls on the screen as far.
TEST(Form1Window, TheWheelAndTheBarScrollTheControlsOfALowWindow) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        HWND button = NativeWindow(*Form1->Button1);
        const int dpi = ExpectedDpi();
        RECT frame;
        GetWindowRect(window, &frame);
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, Scaled(300, dpi),
                     SWP_NOMOVE | SWP_NOZORDER);
        const auto top = [&] {
            RECT place;
            GetWindowRect(button, &place);
            return place.top;
        };
        const LONG unscrolled = top();
        const int notch = 3 * Scaled(16, dpi);
        // The wheel's turn is the high word, negative towards the user.
        const auto turn = [&](int delta) {
            SendMessageW(window, WM_MOUSEWHEEL, WPARAM{static_cast<WORD>(delta)} << 16, 0);
        };

        turn(-WHEEL_DELTA);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), notch);
        EXPECT_EQ(top(), unscrolled - notch);
        for (int half = 0; half < 2; ++half)
            turn(-WHEEL_DELTA / 2);
        EXPECT_EQ(top(), unscrolled - 2 * notch);
        turn(WHEEL_DELTA);
        EXPECT_EQ(top(), unscrolled - notch);

        // At the bottom the button shows whole, with the designed margin below it.
        SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
        RECT place, client;
        GetWindowRect(button, &place);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
        GetClientRect(window, &client);
        EXPECT_EQ(client.bottom - place.bottom, Scaled(24, dpi));
        SendMessageW(window, WM_VSCROLL, SB_TOP, 0);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);
        EXPECT_EQ(top(), unscrolled);
    });
}

// A scroll bar shows only while part of a control is out of view. After the widest result of
// r = 100, a screen that holds the window shows none; where the screen cuts the window, the bars
// reach every control, with the designed gap to the window's edge at their far ends. And where
// the screen holds the window, a window narrowed to the end of that result shows no bar, one
// pixel narrower a bar that brings it into view.
TEST(Form1Window, ScrollBarsShowOnlyWhileAControlIsOutOfView) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        HWND result = NativeWindow(*Form1->Label1);
        User::SetText(NativeWindow(*Form1->Edit1), L"100");
        User::SetText(NativeWindow(*Form1->Edit2), L"2147483647");
        User::Click(NativeWindow(*Form1->Button1));
        ASSERT_TRUE(User::WaitUntil([&] { return !User::Text(result).empty(); }));
        // Five digits, the point and ten more: S of r = 100 at its widest.
        ASSERT_EQ(User::Text(result).size(), 16u) << User::Text(result);
        SendMessageW(window, WM_NULL, 0, 0); // once the loop has handled what came before
        const auto bars = [&] {
            const auto style = GetWindowLongPtrW(window, GWL_STYLE);
            return std::pair{(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0};
        };

        const int dpi = ExpectedDpi();
        const RECT frame = ExpectedFrame();
        const bool held = frame.right - frame.left >= Scaled(Form1Description.OuterWidth, dpi) &&
                          frame.bottom - frame.top >= Scaled(Form1Description.OuterHeight, dpi);
        EXPECT_EQ(bars(), std::pair(!held, !held));
        // Each control's top-left corner in view at the bars' near ends, its bottom-right corner
        // at their far ends; where there are no bars, both at once.
        for (WORD end : {WORD{SB_TOP}, WORD{SB_BOTTOM}}) {
            SendMessageW(window, WM_HSCROLL, end, 0);
            SendMessageW(window, WM_VSCROLL, end, 0);
            RECT client, reach{};
            GetClientRect(window, &client);
            for (const auto& control : Form1->Controls()) {
                SCOPED_TRACE(control->Name());
                RECT place;
                GetWindowRect(NativeWindow(*control), &place);
                MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
                UnionRect(&reach, &reach, &place);
                if (end == SB_TOP || held) {
                    EXPECT_GE(place.left, 0);
                    EXPECT_GE(place.top, 0);
                }
                if (end == SB_BOTTOM || held) {
                    EXPECT_LE(place.right, client.right);
                    EXPECT_LE(place.bottom, client.bottom);
                }
            }
            if (end == SB_BOTTOM && !held) {
                EXPECT_EQ(client.right - reach.right, Scaled(24, dpi));
                EXPECT_EQ(client.bottom - reach.bottom, Scaled(24, dpi));
            }
        }
        if (!held)
            return; // the system makes no window wider than the screen
        // The window's width where its client area ends `beyond` pixels past the result's end.
        const auto narrow = [&](int beyond) {
            RECT outer, client, place;
            GetWindowRect(window, &outer);
            GetClientRect(window, &client);
            GetWindowRect(result, &place);
            MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
            SetWindowPos(window, nullptr, 0, 0,
                         outer.right - outer.left - client.right + place.right + beyond,
                         outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
        };
        narrow(0);
        EXPECT_FALSE(bars().first);
        EXPECT_TRUE(InView(result));
        narrow(-1);
        EXPECT_TRUE(bars().first);
        EXPECT_FALSE(InView(result));
        SendMessageW(window, WM_HSCROLL, SB_BOTTOM, 0);
        EXPECT_TRUE(InView(result));
    });
}

TEST(Form1Window, MovedToADenserMonitorItLaysItselfOutAgain) {
    TForm1Session session;
    session.Run([&] {
        HWND window = session.Window();
        // What the system sends when the window moves onto a monitor of 120 pixels per inch,
        // with the place it suggests there.
        const int dpi = 120;
        RECT suggested{20, 50, 20 + Scaled(783, dpi), 50 + Scaled(540, dpi)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_TRUE(EqualRect(&frame, &suggested));
        for (const TControl* control : {static_cast<const TControl*>(Form1->Edit1),
                                        static_cast<const TControl*>(Form1->Image1),
                                        static_cast<const TControl*>(Form1->Button1)}) {
            const TControlDescription& described = *std::find_if(
                Form1Description.Controls.begin(), Form1Description.Controls.end(),
                [&](const TControlDescription& c) { return c.Name == control->Name(); });
            SCOPED_TRACE(control->Name());
            const RECT place = ClientPlace(NativeWindow(*control));
            EXPECT_EQ(place.left, Scaled(described.Left, dpi));
            EXPECT_EQ(place.top, Scaled(described.Top, dpi));
            EXPECT_EQ(place.right - place.left, Scaled(described.Width, dpi));
            EXPECT_EQ(place.bottom - place.top, Scaled(described.Height, dpi));
        }
        EXPECT_EQ(FontOf(NativeWindow(*Form1->Button1)).lfHeight, -Scaled(24, dpi));
        // A label takes the size of its text in its new font.
        HWND caption = NativeWindow(*Form1->Label6);
        const RECT place = ClientPlace(caption);
        EXPECT_EQ(place.bottom - place.top, DrawnTextSize(caption).cy);
        EXPECT_EQ(FontOf(caption).lfHeight, -Scaled(24, dpi));
    });
}

TEST(Form1Window, PictureShowsTheBackgroundUntilItsCanvasIsUsedAndRepaintsOnlyLater) {
    TForm1Session session;
    HWND window = session.Window();
    HWND picture = NativeWindow(*Form1->Image1);
    // Not activated: the first control's focus would scroll a window larger than the screen.
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
    int width = 0, height = 0;
    const auto background = GetSysColor(COLOR_BTNFACE);
    const COLORREF backgroundRgb =
        (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
    auto shown = User::Shown(picture, width, height);
    EXPECT_EQ(width, Scaled(TCanvas::Width, ExpectedDpi()));
    EXPECT_EQ(height, Scaled(TCanvas::Height, ExpectedDpi()));
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(),
                            [&](std::uint32_t pixel) { return pixel == backgroundRgb; }));

    // A change marks the picture; the paint waits for the loop.
    Form1->Image1->Canvas().Pixels(0, 0) = clBlack;
    RECT waiting;
    EXPECT_TRUE(GetUpdateRect(picture, &waiting, FALSE));
    shown = User::Shown(picture, width, height);
    EXPECT_EQ(shown[0], backgroundRgb);

    UpdateWindow(picture);
    shown = User::Shown(picture, width, height);
    EXPECT_EQ(shown[0], 0x000000u);
    EXPECT_EQ(shown.back(), 0xffffffu);
}
