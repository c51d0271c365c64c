// The system's text of an error, and the end of the program with it.
#include "platform/widgets/win32/system_failure.h"

#include "platform/widgets/win32/wide_text.h"

#include <cstdio>
#include <cstdlib>

std::wstring SystemFailureText(std::wstring_view what, DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : L"no text for this error";
    LocalFree(text);
    // The system's texts end in a line break.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r'))
        reason.pop_back();
    return std::wstring(what) + L": " + reason + L" (error " + std::to_wstring(error) + L")";
}

void FailWithSystemError(std::wstring_view what, DWORD error) {
    const std::wstring text = SystemFailureText(what, error) + L"\n";
    OutputDebugStringW(text.c_str());
    std::fputs(ToUtf8(text).c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}
