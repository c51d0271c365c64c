// TControlWindow: a standard child window (an edit box, a button, a static text) and its owner,
// which destroys it.
#pragma once

#include <windows.h>

#include <string_view>

class TControlWindow {
public:
    // `id` is what the window's notifications to its parent carry.
    TControlWindow(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle,
                   std::wstring_view text, int id);
    TControlWindow(const TControlWindow&) = delete;
    TControlWindow& operator=(const TControlWindow&) = delete;
    ~TControlWindow();

    HWND Handle() const { return handle_; }

private:
    HWND handle_;
};
