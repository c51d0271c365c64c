// TScrollBars: the scroll bars of a form's window that is smaller than its controls reach, so
// that every control can still be reached. A bar shows along the right or the bottom edge only
// while part of some control lies beyond that edge; the designed gap between the controls and
// the window's edge is cut before a bar is shown for it, and a bar that shows scrolls as far as
// that gap. Moving a bar moves the controls, and so does the mouse wheel. The form asks for a
// control to be brought into view when the keyboard moves the focus to it.
#pragma once

#include "platform/widgets/win32/window_base.h"

#include <vector>

class TScrollBars {
public:
    // The window's own bars, which it holds; the window outlives this object.
    explicit TScrollBars(const TWindowBase& window)
        : window_(window) {}

    // A control whose place counts in the reach.
    void Add(HWND control) { controls_.push_back(control); }
    // The density the gap and the lines are scaled to.
    void SetDpi(int dpi) { dpi_ = dpi; }

    // How far the controls are scrolled up and to the left of their own places.
    POINT Offset() const { return offset_; }

    // Sizes, shows or hides the bars for the controls' reach and the room the window gives them,
    // after either has changed.
    void Update();
    // A request of WM_HSCROLL or WM_VSCROLL for one bar.
    void Scroll(int bar, WORD request);
    // The wheel's turn of WM_MOUSEWHEEL: three lines a notch, as the system's own setting is by
    // default. A fine wheel or a touchpad sends parts of a notch, which add up until they make one.
    void Wheel(int delta);
    // Within the bars' ranges.
    void ScrollTo(POINT offset);
    // The least scroll that shows the whole control and some room around it, or its top-left
    // corner where it is larger than the window.
    void EnsureVisible(HWND control);

private:
    const TWindowBase& window_;
    std::vector<HWND> controls_;
    int dpi_ = 96;
    POINT offset_{};
    bool updating_ = false; // showing or hiding a bar resizes the window, which comes back here
    int wheelDelta_ = 0;    // what the wheel has turned short of a whole notch
};
