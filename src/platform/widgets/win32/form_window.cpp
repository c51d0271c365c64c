// TFormWindow: placing the window and its controls, and the messages a form answers itself.
#include "platform/widgets/win32/form_window.h"

#include "platform/widgets/win32/dpi_scale.h"
#include "platform/widgets/win32/key_message.h"
#include "platform/widgets/win32/number_locale.h"
#include "platform/widgets/win32/wide_text.h"

#include <algorithm>
#include <cwchar>

namespace {

// The room an edit box leaves each side of its text, at 96 dpi. The system gives a TrueType face
// margins as wide as its overhang, 7 pixels at the boxes' size, which leaves six digits of a
// 97-pixel box a pixel short, so that the first scrolls out of view; a bitmap face gets none.
// One pixel keeps the caret and the first digit off the border.
constexpr int kEditMargin = 1;

int Width(const RECT& box) {
    return box.right - box.left;
}

int Height(const RECT& box) {
    return box.bottom - box.top;
}

} // namespace

TFormWindow::TFormWindow(const TFormDesign& design)
    : texts_(design.Texts)
    , windowFont_(design.Font) {
    HICON icon = LoadIconW(ProgramInstance(), MAKEINTRESOURCEW(kProgramIcon));
    Create(
        {.Name = design.ClassName.c_str(),
         .Background = GetSysColorBrush(COLOR_BTNFACE),
         .Icon = icon},
        0, design.Style | WS_CLIPCHILDREN, design.Caption.c_str(),
        {design.Left, design.Top, design.Left + design.OuterWidth, design.Top + design.OuterHeight},
        design.Owner);
    // Only the window knows the monitor it is on, and so its density.
    dpi_ = WindowDpi(Handle());
    scrollBars_.SetDpi(dpi_);
    const RECT place =
        ScaledRect(design.Left, design.Top, design.OuterWidth, design.OuterHeight, dpi_);
    SetWindowPos(Handle(), nullptr, place.left, place.top, Width(place), Height(place),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FitOntoMonitor();
}

void TFormWindow::FitOntoMonitor() {
    RECT window;
    GetWindowRect(Handle(), &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    // Moved as little as it takes, and cut to the area only where moving is not enough.
    const int width = std::min(Width(window), Width(area));
    const int height = std::min(Height(window), Height(area));
    const int left = std::clamp<int>(window.left, area.left, area.right - width);
    const int top = std::clamp<int>(window.top, area.top, area.bottom - height);
    if (left != window.left || top != window.top || width != Width(window) ||
        height != Height(window))
        SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT TFormWindow::FontFor(const TFontRequest& request) {
    const TFontRequest& font = request.Height ? request : windowFont_;
    auto [place, added] = fonts_.try_emplace({font.Face, font.Height, font.Bold});
    if (added)
        place->second = CreateFontFor(font, dpi_, texts_);
    return place->second.Get();
}

void TFormWindow::AddControl(HWND control, const TControlLayout& layout) {
    controls_.push_back({control, layout});
    scrollBars_.Add(control);
    Lay(controls_.back());
}

void TFormWindow::Lay(const TControl& control) {
    const TControlLayout& layout = control.Layout;
    RECT place = ScaledRect(layout.Left, layout.Top, layout.Width, layout.Height, dpi_);
    // The font first and unpainted, then the place, then one paint of the whole: a label is
    // sized to its text in that font, and a control that painted at its old size and was resized
    // after would keep those pixels wherever the new size overlaps the old.
    SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(layout.Font)), FALSE);
    if (layout.EditBox) { // after the font, which sets the margins of its own
        const int margin = Scaled(kEditMargin, dpi_);
        SendMessageW(control.Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
    if (layout.FitsText) {
        const SIZE text = TextSize(control.Window, WindowText(control.Window));
        place.right = place.left + text.cx;
        place.bottom = place.top + text.cy;
    }
    SetWindowPos(control.Window, nullptr, place.left - scrollBars_.Offset().x,
                 place.top - scrollBars_.Offset().y, Width(place), Height(place),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(control.Window, nullptr, TRUE);
    scrollBars_.Update();
}

void TFormWindow::SetLabelText(HWND label, std::wstring_view text) {
    // The system's static control paints a new text at once, centred in its old width; resized
    // after that, it would keep those pixels and paint only what the new size adds. So the label
    // takes its new size first, then the text without a paint, and is painted whole when the
    // message loop runs again, with the picture that the same run changed.
    const SIZE size = TextSize(label, text);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(label, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(label, std::wstring(text).c_str());
    SendMessageW(label, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(label, nullptr, TRUE);
    scrollBars_.Update();
}

SIZE TFormWindow::TextSize(HWND control, std::wstring_view text) const {
    HDC dc = GetDC(control);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    // One line of the font, as wide as the text.
    return {extent.cx, metrics.tmHeight};
}

void TFormWindow::SetTabChain(const std::vector<HWND>& chain, const std::vector<HWND>& order) {
    for (const TControl& control : controls_) {
        const bool inChain = std::find(chain.begin(), chain.end(), control.Window) != chain.end();
        const LONG_PTR style = GetWindowLongPtrW(control.Window, GWL_STYLE);
        SetWindowLongPtrW(control.Window, GWL_STYLE,
                          inChain ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
    // Each goes right behind the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        SetWindowPos(order[i], order[i - 1], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    focus_ = chain.empty() ? nullptr : chain.front();
}

void TFormWindow::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    scrollBars_.ScrollTo({0, 0});
    scrollBars_.SetDpi(dpi);
    // The controls keep their old fonts until they have their new ones.
    auto previousFonts = std::move(fonts_);
    fonts_.clear();
    for (const TControl& control : controls_)
        Lay(control);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, Width(suggested),
                 Height(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TFormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (!lParam)
            return 0; // a menu's or an accelerator's; the form has neither
        if (HIWORD(wParam) == BN_CLICKED && OnClick)
            OnClick(reinterpret_cast<HWND>(lParam));
        else if ((HIWORD(wParam) == BN_SETFOCUS || HIWORD(wParam) == EN_SETFOCUS) &&
                 KeyMessageInHand())
            scrollBars_.EnsureVisible(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_SIZE:
        scrollBars_.Update();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrollBars_.Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        scrollBars_.Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case DM_GETDEFID: {
        // Outside a dialog no button is the default one: Enter presses the focused button.
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus) &&
            (SendMessageW(focus, WM_GETDLGCODE, 0, 0) &
             (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        // Labels stand on the window's own background.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus))
                focus_ = focus;
        } else if (!HIWORD(wParam) && focus_) { // not while minimised
            SetFocus(focus_);
            // The focus the window opens with is where the user types first; coming back, the
            // window keeps the view the user left it with.
            if (!activated_)
                scrollBars_.EnsureVisible(focus_);
            activated_ = true;
        }
        return 0;
    case WM_SETFOCUS:
        if (focus_)
            SetFocus(focus_);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(FontFor(windowFont_));
    case WM_SETTINGCHANGE:
        if (lParam && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0)
            ReadNumberSettings();
        break;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        // The program goes down to its taskbar button, and the form with it.
        if ((wParam & 0xfff0) == SC_MINIMIZE)
            if (HWND owner = GetWindow(Handle(), GW_OWNER)) {
                SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
                return 0;
            }
        break;
    case WM_CLOSE:
        // The window stays until its owner frees it, after the loop.
        if (OnClose)
            OnClose();
        else
            PostQuitMessage(0);
        return 0;
    }
    return TWindowBase::HandleMessage(message, wParam, lParam);
}
