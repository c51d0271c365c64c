// The form's user under Wine, all on the window's own thread: the window shown, the button
// clicked with the message a click makes, the error box found by a thread timer that the box's
// own modal loop runs, read and closed with OK, and the picture read back from the screen.
#include "tests/support/form_user.h"

#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

#include <windows.h>

namespace {

// The boxes the press under way has shown, and the one last closed, whose OK may still be on
// its way when the timer comes again.
std::vector<TErrorBoxSeen>* boxesSeen = nullptr;
HWND closing = nullptr;

bool IsOfClass(HWND window, const wchar_t* className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return CompareStringOrdinal(name, -1, className, -1, TRUE) == CSTR_EQUAL;
}

TErrorBoxSeen Read(HWND box) {
    TErrorBoxSeen seen;
    seen.Caption = ToUtf8(WindowText(box));
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsOfClass(child, L"Button"))
            ++seen.Buttons;
        else if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            seen.StopIcon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) ==
                            LoadIconW(nullptr, IDI_HAND);
        else if (IsOfClass(child, L"Static") && !WindowText(child).empty())
            seen.Text = ToUtf8(WindowText(child));
    }
    return seen;
}

BOOL CALLBACK CloseIfErrorBox(HWND window, LPARAM) {
    // The system's dialog class, shown: the message box.
    if (window == closing || !IsOfClass(window, L"#32770") || !IsWindowVisible(window))
        return TRUE;
    boxesSeen->push_back(Read(window));
    closing = window;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForErrorBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseIfErrorBox, 0);
}

void HandlePendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

namespace FormUser {

void Open(TForm& form) {
    ShowWindow(NativeWindow(form), SW_SHOWNORMAL);
    UpdateWindow(NativeWindow(form));
    HandlePendingMessages();
}

std::vector<TErrorBoxSeen> Press(TButton& button) {
    std::vector<TErrorBoxSeen> seen;
    boxesSeen = &seen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, LookForErrorBox);
    SendMessageW(NativeWindow(button), BM_CLICK, 0, 0);
    KillTimer(nullptr, timer);
    boxesSeen = nullptr;
    HandlePendingMessages();
    return seen;
}

std::vector<std::uint32_t> Shown(const TImage& image) {
    HWND window = NativeWindow(image);
    UpdateWindow(window);
    BITMAPINFO layout{};
    layout.bmiHeader.biSize = sizeof layout.bmiHeader;
    layout.bmiHeader.biWidth = TCanvas::Width;
    layout.bmiHeader.biHeight = -TCanvas::Height; // rows from the top
    layout.bmiHeader.biPlanes = 1;
    layout.bmiHeader.biBitCount = 32;
    layout.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(std::size_t{TCanvas::Width} * TCanvas::Height);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, TCanvas::Width, TCanvas::Height);
    HGDIOBJ previous = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, TCanvas::Width, TCanvas::Height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    GetDIBits(memory, copy, 0, TCanvas::Height, pixels.data(), &layout, DIB_RGB_COLORS);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xffffff;
    return pixels;
}

} // namespace FormUser
