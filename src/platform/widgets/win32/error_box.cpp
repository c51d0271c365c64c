// The error box as the system's message box.
#include "platform/widgets/error_box.h"

#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner) {
    // Owned by the form, the box disables it until the box is closed; without a form the box
    // stops the whole thread's windows.
    HWND window = owner ? owner->Native().Window.Handle() : nullptr;
    MessageBoxW(window, ToWide(text).c_str(), ToWide(caption).c_str(),
                MB_ICONSTOP | MB_OK | (window ? 0 : MB_TASKMODAL));
}
