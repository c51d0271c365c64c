// TApplicationWindow: the program's own top-level window, which carries its button on the
// taskbar, its icon there and its entry in Alt+Tab, captioned with the application title. It has
// no size and shows nothing itself; the forms are owned by it, so that none of them gets a
// button of its own and each keeps its own caption. Minimising the program, from the taskbar or
// from a form's frame, minimises this window and hides every window it owns, the forms and the
// error box of a form too; restoring it brings them back, and the main form, or the box that
// holds it, gets the activation, and with it its focus.
#pragma once

#include "platform/widgets/win32/window_base.h"

#include <string_view>
#include <vector>

class TApplicationWindow : public TWindowBase {
public:
    TApplicationWindow();

    void SetTitle(std::wstring_view title);
    // Shows the taskbar's button and the main form, as the program was started: normal,
    // maximised, or minimised to the button alone.
    void Open(HWND mainForm);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Hides the windows it owns, directly or through another, and shows them again.
    void HideForms();
    void ShowForms();
    // The form to activate for the program: the main one, or the box that has it disabled.
    HWND ActiveTarget() const;

    HWND mainForm_ = nullptr;
    std::vector<HWND> hidden_; // what minimising hid, in the order to show it again
};
