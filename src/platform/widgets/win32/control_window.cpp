// TControlWindow over CreateWindowExW and DestroyWindow.
#include "platform/widgets/win32/control_window.h"

#include "platform/widgets/win32/system_failure.h"
#include "platform/widgets/win32/window_base.h"

#include <cstdint>
#include <string>

TControlWindow::TControlWindow(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle,
                               std::wstring_view text, int id)
    : handle_(CreateWindowExW(exStyle, className, std::wstring(text).c_str(),
                              style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                              ProgramInstance(), nullptr)) {
    if (!handle_) {
        const DWORD error = GetLastError();
        FailWithSystemError(L"Creating a control of the class " + std::wstring(className), error);
    }
}

TControlWindow::~TControlWindow() {
    DestroyWindow(handle_);
}
