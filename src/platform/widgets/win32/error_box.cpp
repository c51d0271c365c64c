// The error box as the system's message box.
#include "platform/widgets/error_box.h"

#include "platform/widgets/win32/key_message.h"
#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner) {
    // Owned by the form, the box disables it until the box is closed; without a form the box
    // stops the whole thread's windows.
    HWND window = owner ? owner->Native().Window.Handle() : nullptr;
    // The box runs a loop of its own, whose keys move the focus within the box only; the focus
    // that comes back to the form as the box closes comes with the form's activation, even where
    // a key pressed the button that opened the box.
    const TKeyMessageScope boxLoop(WM_NULL);
    MessageBoxW(window, ToWide(text).c_str(), ToWide(caption).c_str(),
                MB_ICONSTOP | MB_OK | (window ? 0 : MB_TASKMODAL));
}
