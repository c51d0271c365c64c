// TFormWindow: the top-level window of a form and the layout of the child windows on it. Its owner
// carries the program's taskbar button, and minimising the form minimises the owner. It opens
// at its designed place and outer size, both scaled to the density of the monitor it opens on,
// and moved onto that monitor's work area, and cut to it, where they do not fit. It gives each
// control its designed place and font at that density, again whenever the density changes, sizes
// the labels to their texts, keeps the Tab chain in its designed order and hands the keyboard
// focus back to the control that had it when the window is activated again. Where the window is
// smaller than its controls reach, scroll bars reach the rest, the mouse wheel scrolls, and a
// control is scrolled into view when the window opens with the focus on it, or the keyboard moves
// the focus to it; never when a click does, which would move it from under the pointer.
//
// Each job in a file of its own: the window's layout and its changes of density in
// form_window.cpp, the messages it answers in form_window_messages.cpp; the fit onto the monitor
// (monitor_fit), the fonts (font_cache), the labels' size (label_size), the Tab chain and the
// focus (form_focus) and the scroll bars (scroll_bars) beside it.
#pragma once

#include "platform/widgets/win32/font_cache.h"
#include "platform/widgets/win32/font_choice.h"
#include "platform/widgets/win32/form_focus.h"
#include "platform/widgets/win32/scroll_bars.h"
#include "platform/widgets/win32/window_base.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TFormDesign {
    std::wstring ClassName;
    std::wstring Caption;
    DWORD Style;                            // the border and the title bar's buttons
    int Left, Top, OuterWidth, OuterHeight; // at 96 dpi
    TFontRequest Font;
    // Every text the form shows at first, which its fonts must have the glyphs of.
    std::wstring Texts;
    HWND Owner = nullptr; // the window that carries the program's taskbar button, if any
};

struct TControlLayout {
    int Left, Top, Width, Height; // in the client area, at 96 dpi
    TFontRequest Font;            // a zero height: the window's font
    bool FitsText = false;        // a label, sized to its text and growing from its left edge
    bool EditBox = false;         // an edit box, whose text gets the room its margins leave
};

class TFormWindow : public TWindowBase {
public:
    explicit TFormWindow(const TFormDesign& design);

    // Places a child window of this one and gives it its font.
    void AddControl(HWND control, const TControlLayout& layout);
    // Once every control is there: the Tab chain and the window order (TFormFocus::SetChain).
    void SetTabChain(const std::vector<HWND>& chain, const std::vector<HWND>& order);
    // A label's new text, which it takes the size of, keeping its top-left corner.
    void SetLabelText(HWND label, std::wstring_view text);

    int Dpi() const { return dpi_; }

    // A button was pressed, by the mouse or by the keyboard.
    std::function<void(HWND button)> OnClick;
    // The user asked to close the window; by default the message loop ends.
    std::function<void()> OnClose;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct TControl {
        HWND Window;
        TControlLayout Layout;
    };

    void Lay(const TControl& control);
    void DpiChanged(int dpi, const RECT& suggested);

    int dpi_ = 96;
    std::vector<TControl> controls_;
    TFontCache fonts_; // at the current density
    TFormFocus focus_;
    TScrollBars scrollBars_{*this};
};
