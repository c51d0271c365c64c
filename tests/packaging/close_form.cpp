// Waits for a top-level window of a given class and caption, says where it is, and asks it to
// close, as its close button would: the Windows package test's proof that a program it started
// opened its window. With --leave-open it leaves the window open, for a step that needs the
// program running. Written on the system's C interface, <windows.h>.
// Usage: close_form CLASS CAPTION SECONDS [--leave-open]
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    const bool leaveOpen = argc == 5 && std::wcscmp(argv[4], L"--leave-open") == 0;
    if (argc != 4 && !leaveOpen) {
        std::fputws(L"usage: close_form CLASS CAPTION SECONDS [--leave-open]\n", stderr);
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoull(argv[3], nullptr, 10);
    HWND window = nullptr;
    while ((window = FindWindowW(argv[1], argv[2])) == nullptr || !IsWindowVisible(window)) {
        if (GetTickCount64() > deadline) {
            std::fwprintf(stderr, L"no visible window of class %ls named %ls\n", argv[1], argv[2]);
            return 1;
        }
        Sleep(50);
    }
    RECT frame;
    GetWindowRect(window, &frame);
    std::wprintf(L"%ls at %ld, %ld, %ld x %ld\n", argv[2], frame.left, frame.top,
                 frame.right - frame.left, frame.bottom - frame.top);
    return leaveOpen || PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
