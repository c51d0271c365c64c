// The test user's steps through the window system.
#include "user_steps.h"

#include "bitmap_pixels.h"

#include <thread>

namespace {

constexpr UINT kOk = IDOK;

// Class names compare without regard to case, as the system compares them.
bool IsOfClass(HWND window, const wchar_t* className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return CompareStringOrdinal(name, -1, className, -1, TRUE) == CSTR_EQUAL;
}

// The pixels of a box of the device context, row by row, 0x00RRGGBB.
std::vector<std::uint32_t> Copy(HDC source, const RECT& box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    return BitmapPixels(width, height, [&](HDC copy) {
        BitBlt(copy, 0, 0, width, height, source, box.left, box.top, SRCCOPY);
    });
}

} // namespace

namespace User {

HWND OpenMessageBox(HWND window) {
    struct TSearch {
        HWND Owner;
        HWND Found = nullptr;
    } search{window};
    EnumThreadWindows(
        GetWindowThreadProcessId(window, nullptr),
        [](HWND candidate, LPARAM context) -> BOOL {
            auto& found = *reinterpret_cast<TSearch*>(context);
            // The system's dialog class, shown: the message box.
            if (IsOfClass(candidate, L"#32770") && IsWindowVisible(candidate)) {
                found.Found = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

HWND Focus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void PressKey(HWND window, UINT key) {
    HWND target = Focus(window);
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    const auto down = static_cast<LPARAM>(1 | (scan << 16));
    const auto up = static_cast<LPARAM>(down | (LPARAM{3} << 30)); // was down, is released
    PostMessageW(target, WM_KEYDOWN, key, down);
    PostMessageW(target, WM_KEYUP, key, up);
}

std::wstring Text(HWND window) {
    wchar_t text[256] = {};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

void SetText(HWND window, const std::wstring& text) {
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

void MouseClickAt(POINT screen) {
    // Absolute places run from 0 to 65535 across the primary screen.
    const auto scale = [](LONG at, int size) { return MulDiv(at, 65535, size - 1); };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = scale(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = scale(screen.y, GetSystemMetrics(SM_CYSCREEN));
    for (DWORD action :
         {DWORD{MOUSEEVENTF_MOVE}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | action;
        SendInput(1, &input, sizeof input);
        // Time for each to be handled before the next comes, as a hand gives them.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

HWND WaitForMessageBox(HWND window) {
    HWND box = nullptr;
    WaitUntil([&] { return (box = OpenMessageBox(window)) != nullptr; });
    return box;
}

TMessageBox Read(HWND box) {
    TMessageBox read;
    read.Caption = Text(box);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsOfClass(child, L"Button")) {
            read.Buttons.push_back(Text(child));
        } else if (IsOfClass(child, L"Static")) {
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                read.Icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            else if (!Text(child).empty())
                read.Text = Text(child);
        }
    }
    return read;
}

bool CloseMessageBox(HWND box) {
    PostMessageW(box, WM_COMMAND, kOk, 0);
    return WaitUntil([&] { return !IsWindow(box); });
}

std::vector<std::uint32_t> Shown(HWND window, int& width, int& height) {
    RECT client;
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    HDC dc = GetDC(window);
    auto shown = Copy(dc, client);
    ReleaseDC(window, dc);
    return shown;
}

std::vector<std::uint32_t> ShownOnScreen(HWND window, int& width, int& height) {
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    width = client.right - client.left;
    height = client.bottom - client.top;
    HDC screen = GetDC(nullptr);
    auto shown = Copy(screen, client);
    ReleaseDC(nullptr, screen);
    return shown;
}

} // namespace User
