// The program as the taskbar and Alt+Tab see it, started from a copy of its file under another
// name as a user may rename it: of its visible top-level windows exactly one gets a button, the
// application's own, captioned with the title the file's name gives and carrying the icon; the
// form is owned by it and keeps its caption. Minimising and restoring go through that window,
// from its button or from the form's frame, and closing the form ends the program with status 0.
#include "program_path.h"
#include "user_steps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// What the taskbar gives a button, and Alt+Tab an entry: a visible top-level window that is no
// tool window, and is either owned by none or marked as an application's window.
bool GetsATaskbarButton(HWND window) {
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    return IsWindowVisible(window) && !(exStyle & WS_EX_TOOLWINDOW) &&
           (!GetWindow(window, GW_OWNER) || (exStyle & WS_EX_APPWINDOW));
}

// A copy of the program under another name, running, and its windows.
class TStartedProgram {
public:
    // `show` is how the program is asked to open, as a shortcut asks.
    explicit TStartedProgram(const std::wstring& fileName, WORD show = SW_SHOWNORMAL) {
        wchar_t temporary[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temporary);
        folder_ =
            std::wstring(temporary) + L"mcpi-taskbar-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
        path_ = folder_ + L"\\" + fileName;
        if (!CopyFileW(ProgramPath().c_str(), path_.c_str(), FALSE))
            return;
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESHOWWINDOW;
        start.wShowWindow = show;
        std::wstring commandLine = L"\"" + path_ + L"\"";
        if (!CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder_.c_str(), &start, &process_))
            return;
        WaitForInputIdle(process_.hProcess, 10000);
        User::WaitUntil([&] { return Form() != nullptr; });
    }
    ~TStartedProgram() {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 1);
                WaitForSingleObject(process_.hProcess, 10000);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        DeleteFileW(path_.c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;

    // Its top-level windows, hidden ones too.
    std::vector<HWND> Windows() const {
        struct TSearch {
            DWORD Process;
            std::vector<HWND> Found;
        } search{process_.dwProcessId, {}};
        EnumWindows(
            [](HWND window, LPARAM context) -> BOOL {
                auto& search = *reinterpret_cast<TSearch*>(context);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                if (process == search.Process)
                    search.Found.push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.Found;
    }

    std::vector<HWND> WithTaskbarButtons() const {
        std::vector<HWND> found;
        for (HWND window : Windows())
            if (GetsATaskbarButton(window))
                found.push_back(window);
        return found;
    }

    HWND Form() const { return OfClass(L"TForm1"); }
    // The message box, while one is open.
    HWND Box() const { return OfClass(L"#32770"); }

    GUITHREADINFO Gui() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info;
    }

    // Closes the form as its frame's close button does, and tells how the program ended.
    DWORD CloseForm() const {
        PostMessageW(Form(), WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD status = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }

private:
    HWND OfClass(const wchar_t* name) const {
        for (HWND window : Windows())
            if (ClassName(window) == name)
                return window;
        return nullptr;
    }

    std::wstring folder_;
    std::wstring path_;
    PROCESS_INFORMATION process_{};
};

// Whether a window of the program is what the screen shows at the point.
bool ShowsAt(const TStartedProgram& program, POINT point) {
    DWORD process = 0;
    GetWindowThreadProcessId(WindowFromPoint(point), &process);
    return process == program.Id();
}

// A press and release of the real mouse's left button on the form's minimise button, through the
// system's input.
void ClickMinimiseButton(HWND form) {
    // Found along the title bar's middle row, from the right, as the window tells its parts.
    TITLEBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetTitleBarInfo(form, &bar);
    POINT button{bar.rcTitleBar.right, (bar.rcTitleBar.top + bar.rcTitleBar.bottom) / 2};
    while (button.x > bar.rcTitleBar.left &&
           SendMessageW(form, WM_NCHITTEST, 0, MAKELPARAM(button.x, button.y)) != HTMINBUTTON)
        --button.x;
    User::MouseClickAt({button.x - 2, button.y});
}

struct TNaming {
    const char* Name;
    const wchar_t* FileName;
    const wchar_t* Title;
};

void PrintTo(const TNaming& naming, std::ostream* out) {
    *out << naming.Name;
}

class ProgramTaskbar : public ::testing::TestWithParam<TNaming> {};

} // namespace

TEST_P(ProgramTaskbar, OneButtonCarriesTheTitleAndTheIconAndOwnsTheForm) {
    TStartedProgram program(GetParam().FileName);
    ASSERT_TRUE(program.Started());
    HWND form = program.Form();
    ASSERT_TRUE(form);
    ASSERT_TRUE(User::WaitUntil([&] { return IsWindowVisible(form) != FALSE; }));

    const std::vector<HWND> buttons = program.WithTaskbarButtons();
    ASSERT_EQ(buttons.size(), 1u);
    HWND application = buttons.front();
    EXPECT_EQ(User::Text(application), GetParam().Title);
    EXPECT_EQ(GetWindow(form, GW_OWNER), application);
    EXPECT_EQ(User::Text(form), L"Form1");

    EXPECT_EQ(program.CloseForm(), 0u);
}

const TNaming kNamings[] = {
    {"AsInstalled", L"montecarlo-pi.exe", L"montecarlo-pi"},
    {"LatinWithAFullStop", L"PI-Estimate.v2.exe", L"Pi-estimate"},
    {"Cyrillic", L"\u041c\u041e\u041d\u0422\u0415.exe", L"\u041c\u043e\u043d\u0442\u0435"},
};

std::string NamingName(const ::testing::TestParamInfo<TNaming>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(FileNames, ProgramTaskbar, ::testing::ValuesIn(kNamings), NamingName);

TEST(ProgramTaskbarWindow, MinimisesAndRestoresTheProgramWithTheFocusWhereItWas) {
    TStartedProgram program(L"montecarlo-pi.exe");
    ASSERT_TRUE(program.Started());
    HWND form = program.Form();
    ASSERT_TRUE(form);
    ASSERT_TRUE(User::WaitUntil([&] { return program.Gui().hwndFocus != nullptr; }));
    const std::vector<HWND> buttons = program.WithTaskbarButtons();
    ASSERT_EQ(buttons.size(), 1u);
    HWND application = buttons.front();

    // The focus on the second box, away from where the form opened with it.
    HWND first = program.Gui().hwndFocus;
    PostMessageW(first, WM_KEYDOWN, VK_TAB, 1);
    PostMessageW(first, WM_KEYUP, VK_TAB, LPARAM(0xC0000001));
    ASSERT_TRUE(User::WaitUntil([&] { return program.Gui().hwndFocus != first; }));
    HWND focus = program.Gui().hwndFocus;

    // What the taskbar's button sends, what the form's frame sends, and the real mouse on the
    // frame's minimise button.
    const struct {
        const char* Name;
        std::function<void()> Minimise;
    } ways[] = {
        {"from the taskbar", [&] { SendMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"from the form's frame", [&] { SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"by a click on the form's minimise button", [&] { ClickMinimiseButton(form); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        RECT place;
        GetWindowRect(form, &place);
        way.Minimise();
        EXPECT_TRUE(User::WaitUntil([&] { return IsIconic(application) != FALSE; }));
        // Gone from the screen, and staying gone once the system has settled who is active.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(IsWindowVisible(form));
        EXPECT_FALSE(
            ShowsAt(program, {(place.left + place.right) / 2, (place.top + place.bottom) / 2}));
        EXPECT_EQ(program.WithTaskbarButtons(), std::vector<HWND>{application});

        // The taskbar's button restores the program.
        SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(User::WaitUntil([&] { return IsWindowVisible(form) != FALSE; }));
        EXPECT_FALSE(IsIconic(application));
        EXPECT_FALSE(IsIconic(form));
        EXPECT_TRUE(User::WaitUntil([&] { return program.Gui().hwndActive == form; }));
        EXPECT_TRUE(User::WaitUntil([&] { return program.Gui().hwndFocus == focus; }));
    }

    EXPECT_EQ(program.CloseForm(), 0u);
}

TEST(ProgramTaskbarWindow, StartedMinimisedItShowsItsButtonAloneUntilRestored) {
    TStartedProgram program(L"montecarlo-pi.exe", SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(program.Started());
    HWND form = program.Form();
    ASSERT_TRUE(form);
    std::vector<HWND> buttons;
    ASSERT_TRUE(
        User::WaitUntil([&] { return (buttons = program.WithTaskbarButtons()).size() == 1; }));
    HWND application = buttons.front();
    EXPECT_TRUE(IsIconic(application));
    EXPECT_FALSE(IsWindowVisible(form));

    SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(User::WaitUntil([&] { return IsWindowVisible(form) != FALSE; }));
    EXPECT_TRUE(User::WaitUntil([&] { return program.Gui().hwndActive == form; }));
    // The first box of the Tab chain, where the form opens with the focus.
    EXPECT_TRUE(User::WaitUntil([&] { return ClassName(program.Gui().hwndFocus) == L"Edit"; }));
    EXPECT_EQ(program.CloseForm(), 0u);
}

TEST(ProgramTaskbarWindow, TheErrorBoxStaysTheFormsAndComesBackActiveWithIt) {
    TStartedProgram program(L"montecarlo-pi.exe");
    ASSERT_TRUE(program.Started());
    HWND form = program.Form();
    ASSERT_TRUE(form);
    ASSERT_TRUE(User::WaitUntil([&] { return IsWindowVisible(form) != FALSE; }));
    HWND application = GetWindow(form, GW_OWNER);
    ASSERT_TRUE(application);

    // Both boxes empty: the start button's press ends in the error box.
    PostMessageW(FindWindowExW(form, nullptr, L"Button", nullptr), BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(User::WaitUntil([&] { return (box = program.Box()) && IsWindowVisible(box); }));
    EXPECT_EQ(GetWindow(box, GW_OWNER), form);
    EXPECT_FALSE(IsWindowEnabled(form));
    EXPECT_EQ(program.WithTaskbarButtons(), std::vector<HWND>{application});

    SendMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(User::WaitUntil([&] { return IsIconic(application) != FALSE; }));
    EXPECT_FALSE(IsWindowVisible(box));
    SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(User::WaitUntil([&] { return IsWindowVisible(box) != FALSE; }));
    EXPECT_TRUE(User::WaitUntil([&] { return program.Gui().hwndActive == box; }));
    EXPECT_FALSE(IsWindowEnabled(form));

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(User::WaitUntil([&] { return IsWindowEnabled(form) != FALSE; }));
    EXPECT_EQ(program.CloseForm(), 0u);
}
