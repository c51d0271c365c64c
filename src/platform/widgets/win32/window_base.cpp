// TWindowBase: the window procedure that hands each message to the object of its window.
#include "platform/widgets/win32/window_base.h"

#include "platform/widgets/win32/system_failure.h"

#include <string>

// Ties each window to a C++ object through the window's GWLP_USERDATA slot. Create passes the
// object as the creation parameter, and Procedure stores it in the slot on WM_NCCREATE. Later
// messages go to the object's virtual HandleMessage, which by default hands them to the system.
// Only Procedure changes handle_, so it is set from WM_NCCREATE until WM_NCDESTROY has been
// handled.
HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

TWindowBase::~TWindowBase() {
    // Null once the parent has destroyed the window. Derived parts are already gone here, so the
    // messages of DestroyWindow reach only this class's HandleMessage.
    if (handle_)
        DestroyWindow(handle_);
}

void TWindowBase::Create(const TWindowClass& windowClass, DWORD exStyle, DWORD style,
                         const wchar_t* text, RECT place, HWND parent) {
    WNDCLASSEXW registration{};
    // Looked up by name alone: later windows of a class keep the first one's icon and background.
    if (!GetClassInfoExW(ProgramInstance(), windowClass.Name, &registration)) {
        registration = {};
        registration.cbSize = sizeof registration;
        registration.lpfnWndProc = &TWindowBase::Procedure;
        registration.hInstance = ProgramInstance();
        registration.hIcon = windowClass.Icon;
        registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        registration.hbrBackground = windowClass.Background;
        registration.lpszClassName = windowClass.Name;
        if (!RegisterClassExW(&registration)) {
            const DWORD error = GetLastError();
            FailWithSystemError(L"Registering the window class " + std::wstring(windowClass.Name),
                                error);
        }
    }
    // The result is not needed, as WM_NCCREATE sets handle_ before this returns. Edges become
    // sizes: left 10 and right 110 give width 100.
    CreateWindowExW(exStyle, windowClass.Name, text, style, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, parent, nullptr,
                    ProgramInstance(), this);
    if (!handle_) {
        const DWORD error = GetLastError();
        FailWithSystemError(L"Creating a window of the class " + std::wstring(windowClass.Name),
                            error);
    }
}

LRESULT TWindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TWindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TWindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        // The first message that carries the creation's parameter, and the object with it.
        self = static_cast<TWindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) // the few messages that come before WM_NCCREATE
        return DefWindowProcW(window, message, wParam, lParam);
    // The object must outlive this call, since WM_NCDESTROY still writes to it below.
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Gone with its parent, or by DestroyWindow: the object no longer has a window.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return result;
}
