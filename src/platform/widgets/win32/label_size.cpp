// A label's size from its text's extent in its font.
#include "platform/widgets/win32/label_size.h"

#include <string>

SIZE LabelSize(HWND label, std::wstring_view text) {
    HDC dc = GetDC(label);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    return {extent.cx, metrics.tmHeight};
}

void SetLabelTextAndSize(HWND label, std::wstring_view text) {
    // The system's static control paints a new text at once, centred in its old width; resized
    // after that, it would keep those pixels and paint only what the new size adds. So the label
    // takes its new size first, then the text without a paint, and is painted whole when the
    // message loop runs again, with the picture that the same run changed.
    const SIZE size = LabelSize(label, text);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(label, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(label, std::wstring(text).c_str());
    SendMessageW(label, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(label, nullptr, TRUE);
}
