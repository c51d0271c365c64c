// TApplication's Win32 part: start-up of the run-time, the executable's name, the window that
// carries the taskbar's button, the message loop.
#include "platform/widgets/application.h"

#include "platform/runtime/floating_point_unit.h"
#include "platform/widgets/win32/key_message.h"
#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/number_locale.h"
#include "platform/widgets/win32/wide_text.h"

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <string>

void TApplication::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TApplication::TNative::TNative() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

TApplication::TNative::~TNative() {
    CoUninitialize();
}

TApplication::TNative* TApplication::CreateNative(int&, char**) {
    SetExtendedPrecision();
    ReadNumberSettings();
    return new TNative;
}

std::string TApplication::ExecutableFileName() const {
    // Long paths need more than MAX_PATH: grow until the whole name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return ToUtf8(path.substr(path.find_last_of(L"\\/") + 1));
}

void TApplication::Initialize() {
    // The standard controls in the look of the desktop's theme, which the manifest asks for.
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                        .dwICC = ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Native().Window.SetTitle(ToWide(Title()));
}

int TApplication::Run() {
    HWND main = MainForm()->Native().Window.Handle();
    Native().Window.Open(main);
    UpdateWindow(main);
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        const TKeyMessageScope handling(message.message);
        // Tab, Shift+Tab and Enter move between and press the controls, as in a dialog.
        HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (window && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // 0 is WM_QUIT, whose wParam is the exit status; -1 a loop that failed, with no message.
    return got == 0 ? static_cast<int>(message.wParam) : EXIT_FAILURE;
}
