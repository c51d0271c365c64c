// TFormFocus: the Tab chain of a form's controls, and the keyboard focus that the form hands back.
// Tab goes through the chain in its order; the first control of it has the focus when the form
// is first activated, and the control that had the focus when the form was deactivated has it
// again when the form comes back.
#pragma once

#include <windows.h>

#include <vector>

class TFormFocus {
public:
    // Tab reaches the controls of `chain` and no other of `controls`, the form's child windows.
    // The child windows follow `order`, which holds the chain with each control's labels right in
    // front of it: Tab follows the order of the windows, and a screen reader names an edit box by
    // the text in front of it.
    void SetChain(const std::vector<HWND>& controls, const std::vector<HWND>& chain,
                  const std::vector<HWND>& order);

    // The form `form` goes inactive: the focus, where it is on one of its controls, is kept.
    void Deactivated(HWND form);
    // The form is active again, and not minimised: the kept focus comes back. Returns the control
    // to bring into view, the one the form first opens with, where the user types first; null
    // afterwards, when the window keeps the view the user left it with.
    HWND Activated();
    // The form itself was given the focus: it goes on to the kept control.
    void Restore() const;

private:
    HWND focus_ = nullptr;   // the control that has the focus when the form is activated
    bool activated_ = false; // once: the first focus has been given
};
