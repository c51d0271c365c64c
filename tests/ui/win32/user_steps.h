// What a test's user does to a window of the program, through the window system's messages and
// its real input, from a thread or a process of its own; and what it reads back: texts, the
// message box, the pixels shown.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each waits for the window system's answer, up to a few seconds.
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

// The message box of the window's thread where one is open, else null; and once one is open.
HWND OpenMessageBox(HWND window);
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
