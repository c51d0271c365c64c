// The window base under Wine: a window that the system refuses ends the program, saying which
// window failed and the system's own reason.
#include "platform/widgets/win32/system_failure.h"
#include "platform/widgets/win32/window_base.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A child window, of a parent that is no window.
class TOrphanWindow : public TWindowBase {
public:
    TOrphanWindow() {
        Create({.Name = L"TOrphanWindow"}, 0, WS_CHILD, L"", {0, 0, 10, 10},
               reinterpret_cast<HWND>(0x1234));
    }
};

} // namespace

TEST(SystemFailure, NamesWhatFailedAndTheSystemsTextOfTheError) {
    const std::wstring text = SystemFailureText(L"Creating a window", ERROR_INVALID_WINDOW_HANDLE);
    const std::wstring start = L"Creating a window: ";
    const std::wstring end = L" (error 1400)";
    ASSERT_GT(text.size(), start.size() + end.size()) << text;
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    const std::wstring reason = text.substr(start.size(), text.size() - start.size() - end.size());
    EXPECT_NE(reason.find(L"window handle"), std::wstring::npos) << text;
    EXPECT_EQ(reason.find(L'\n'), std::wstring::npos) << text;
}

TEST(WindowBaseDeathTest, AWindowTheSystemRefusesEndsTheProgramSayingWhy) {
    EXPECT_DEATH(
        TOrphanWindow(),
        "^Creating a window of the class TOrphanWindow: .*window handle.* \\(error \\d+\\)");
}
