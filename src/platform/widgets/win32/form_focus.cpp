// TFormFocus over the controls' WS_TABSTOP styles, their windows' order and SetFocus.
#include "platform/widgets/win32/form_focus.h"

#include <algorithm>

// The methods share one kept window: SetChain starts it at the chain's first control, Deactivated
// replaces it with the focused child, and Activated and Restore give it the focus again.
void TFormFocus::SetChain(const std::vector<HWND>& controls, const std::vector<HWND>& chain,
                          const std::vector<HWND>& order) {
    for (HWND control : controls) {
        const bool inChain = std::find(chain.begin(), chain.end(), control) != chain.end();
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        SetWindowLongPtrW(control, GWL_STYLE,
                          inChain ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
    // Each goes right behind the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        SetWindowPos(order[i], order[i - 1], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    focus_ = chain.empty() ? nullptr : chain.front();
}

void TFormFocus::Deactivated(HWND form) {
    HWND focus = GetFocus();
    // With no focus on this thread, or one outside the form, the control kept earlier stays.
    if (focus && IsChild(form, focus))
        focus_ = focus;
}

HWND TFormFocus::Activated() {
    if (!focus_)
        return nullptr;
    SetFocus(focus_);
    // Read before the flag is set, so that only one call returns the control; an empty chain has
    // returned above, leaving the flag unset.
    const bool first = !activated_;
    activated_ = true;
    return first ? focus_ : nullptr;
}

void TFormFocus::Restore() const {
    if (focus_)
        SetFocus(focus_);
}
