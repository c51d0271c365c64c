// TFormWindow: placing the window and its controls, and the messages a form answers itself.
#include "platform/widgets/win32/form_window.h"

#include "platform/widgets/win32/dpi_scale.h"
#include "platform/widgets/win32/number_locale.h"
#include "platform/widgets/win32/wide_text.h"

#include <algorithm>
#include <cwchar>

namespace {

// The program's icon, the first in its resources, which the shell shows for the file too.
constexpr int kIconResource = 1;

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
    HICON icon = LoadIconW(ProgramInstance(), MAKEINTRESOURCEW(kIconResource));
    Create(
        {.Name = design.ClassName.c_str(),
         .Background = GetSysColorBrush(COLOR_BTNFACE),
         .Icon = icon},
        0, design.Style | WS_CLIPCHILDREN, design.Caption.c_str(),
        {design.Left, design.Top, design.Left + design.OuterWidth, design.Top + design.OuterHeight},
        nullptr);
    // Only the window knows the monitor it is on, and so its density.
    dpi_ = WindowDpi(Handle());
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
    Lay(controls_.back());
}

void TFormWindow::Lay(const TControl& control) {
    const TControlLayout& layout = control.Layout;
    const RECT place = ScaledRect(layout.Left, layout.Top, layout.Width, layout.Height, dpi_);
    SetWindowPos(control.Window, nullptr, place.left, place.top, Width(place), Height(place),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(layout.Font)), TRUE);
    if (layout.FitsText)
        FitToText(control.Window);
}

void TFormWindow::FitToText(HWND control) const {
    const std::wstring text = WindowText(control);
    HDC dc = GetDC(control);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    // One line of the font, as wide as the text; the top-left corner stays where it is.
    SetWindowPos(control, nullptr, 0, 0, extent.cx, metrics.tmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::SetTabChain(const std::vector<HWND>& chain) {
    for (const TControl& control : controls_) {
        const bool inChain = std::find(chain.begin(), chain.end(), control.Window) != chain.end();
        const LONG_PTR style = GetWindowLongPtrW(control.Window, GWL_STYLE);
        SetWindowLongPtrW(control.Window, GWL_STYLE,
                          inChain ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
    // Tab follows the order of the child windows: each goes right behind the one before it.
    for (std::size_t i = 1; i < chain.size(); ++i)
        SetWindowPos(chain[i], chain[i - 1], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    focus_ = chain.empty() ? nullptr : chain.front();
}

void TFormWindow::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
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
        if (HIWORD(wParam) == BN_CLICKED && lParam && OnClick)
            OnClick(reinterpret_cast<HWND>(lParam));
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
