// The program's texts are UTF-8; the window API's are UTF-16. These convert where the two meet.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Malformed UTF-8 becomes U+FFFD, as the system's own conversion makes it.
std::wstring ToWide(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

// The whole text of a window, as WM_GETTEXT gives it.
std::wstring WindowText(HWND window);
