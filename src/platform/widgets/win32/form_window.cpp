// TFormWindow: the window opened at its designed place, and its controls laid out at its
// density, again whenever the density changes.
#include "platform/widgets/win32/form_window.h"

#include "platform/widgets/win32/dpi_scale.h"
#include "platform/widgets/win32/label_size.h"
#include "platform/widgets/win32/monitor_fit.h"
#include "platform/widgets/win32/rect_size.h"
#include "platform/widgets/win32/wide_text.h"

#include <utility>

namespace {

// The room an edit box leaves each side of its text, at 96 dpi. The system gives a TrueType face
// margins as wide as its overhang, 7 pixels at the boxes' size, which leaves six digits of a
// 97-pixel box a pixel short, so that the first scrolls out of view; a bitmap face gets none.
// One pixel keeps the caret and the first digit off the border.
constexpr int kEditMargin = 1;

} // namespace

TFormWindow::TFormWindow(const TFormDesign& design)
    : fonts_(design.Font, design.Texts, kDesignDpi) {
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
    fonts_ = fonts_.At(dpi_);
    scrollBars_.SetDpi(dpi_);
    const RECT place =
        ScaledRect(design.Left, design.Top, design.OuterWidth, design.OuterHeight, dpi_);
    SetWindowPos(Handle(), nullptr, place.left, place.top, Width(place), Height(place),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FitOntoMonitor(Handle());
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
    SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.For(layout.Font)),
                 FALSE);
    if (layout.EditBox) { // after the font, which sets the margins of its own
        const int margin = Scaled(kEditMargin, dpi_);
        SendMessageW(control.Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
    if (layout.FitsText) {
        const SIZE text = LabelSize(control.Window, WindowText(control.Window));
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
    SetLabelTextAndSize(label, text);
    scrollBars_.Update();
}

void TFormWindow::SetTabChain(const std::vector<HWND>& chain, const std::vector<HWND>& order) {
    std::vector<HWND> windows;
    for (const TControl& control : controls_)
        windows.push_back(control.Window);
    focus_.SetChain(windows, chain, order);
}

void TFormWindow::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    scrollBars_.ScrollTo({0, 0});
    scrollBars_.SetDpi(dpi);
    // The controls keep their old fonts until they have their new ones.
    const TFontCache previousFonts = std::exchange(fonts_, fonts_.At(dpi));
    for (const TControl& control : controls_)
        Lay(control);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, Width(suggested),
                 Height(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
}
