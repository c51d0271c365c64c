// The end of the program where the window system refuses a window it cannot go on without: what
// failed and the system's own words for why, said before the program ends.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// "<what>: <the system's text for error> (error <error>)".
std::wstring SystemFailureText(std::wstring_view what, DWORD error);

// Writes SystemFailureText(what, error) to the standard error and to a debugger, then ends the
// program. A window program has no console: started from one, or under a debugger or Wine, the
// text shows there. The caller reads GetLastError() first, before making `what` can change it.
[[noreturn]] void FailWithSystemError(std::wstring_view what, DWORD error);
