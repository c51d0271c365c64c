// TFormWindow: the messages a form answers itself: the controls' notifications, the scroll bars
// and the wheel, Enter on a button, the labels' background, the focus on activation, the window's
// font, the system's changes of number settings and density, minimising and closing.
#include "platform/widgets/win32/form_window.h"

#include "platform/widgets/win32/key_message.h"
#include "platform/widgets/win32/number_locale.h"

#include <cwchar>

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
        if (LOWORD(wParam) == WA_INACTIVE)
            focus_.Deactivated(Handle());
        else if (!HIWORD(wParam)) // not while minimised
            if (HWND first = focus_.Activated())
                scrollBars_.EnsureVisible(first);
        return 0;
    case WM_SETFOCUS:
        focus_.Restore();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(fonts_.WindowFont());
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
