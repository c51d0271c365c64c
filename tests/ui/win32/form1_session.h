// The program's window as the program runs it, for tests under Wine: a TApplication with its
// TForm1, and the application's own message loop on the test's thread, while a second thread
// acts as the user: it reads the windows, presses keys and buttons, and finds and closes the
// error box, all through the window system's messages.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/win32/native.h"
#include "ui/unit1.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class TForm1Session {
public:
    TForm1Session();
    ~TForm1Session();

    // Runs the loop until `user` returns, then closes the window, and any error box still open.
    void Run(const std::function<void()>& user);

    TApplication& Application() { return application_; }
    HWND Window() const { return NativeWindow(*Form1); }

private:
    int argc_ = 1;
    char program_[16] = "form1_session";
    char* argv_[2] = {program_, nullptr};
    TApplication application_;
};

// What the user's thread does. Each waits for the window system's answer, up to a few seconds.
namespace User {

// Waits until `done` holds; false where it never did.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The window that has the keyboard focus in the window's thread.
HWND Focus(HWND window);
// A key pressed and let go where the focus is, through the message loop.
void PressKey(HWND window, UINT key);
// The window's text through WM_GETTEXT, as a screen reader reads it.
std::wstring Text(HWND window);
void SetText(HWND window, const std::wstring& text);
// A click of the button, as the mouse makes it.
void Click(HWND button);
// A press and release of the real mouse's left button at a point of the screen, through the
// system's input, which finds the window under it at each.
void MouseClickAt(POINT screen);

// The message box of the window's thread, once one is open.
HWND WaitForMessageBox(HWND window);
struct TMessageBox {
    std::wstring Caption;
    std::wstring Text;
    HICON Icon = nullptr;
    std::vector<std::wstring> Buttons;
};
TMessageBox Read(HWND box);
// Presses the box's OK button and waits until the box is gone.
bool CloseMessageBox(HWND box);

// The pixels the window shows on the screen, row by row, 0x00RRGGBB.
std::vector<std::uint32_t> Shown(HWND window, int& width, int& height);
// The same of the window's client area, read from the screen itself rather than from the window:
// what a window left unpainted shows there as what was on the screen before.
std::vector<std::uint32_t> ShownOnScreen(HWND window, int& width, int& height);

} // namespace User
