// TApplicationWindow: a window of no size at the middle of the primary monitor, the place the
// system's minimise and restore animations start from. It hides what it owns itself: the system
// hides the windows an owner owns directly, and may leave the box that a form owns in turn.
#include "platform/widgets/win32/application_window.h"

#include <string>
#include <tuple>
#include <utility>

namespace {

// Whether the program was started to open minimised, or maximised, as its shortcut can ask.
int StartingShow() {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    return start.dwFlags & STARTF_USESHOWWINDOW ? start.wShowWindow : SW_SHOWNORMAL;
}

bool Minimising(int show) {
    return show == SW_MINIMIZE || show == SW_SHOWMINIMIZED || show == SW_SHOWMINNOACTIVE ||
           show == SW_FORCEMINIMIZE;
}

struct TOwnedSearch {
    HWND Owner;
    std::vector<HWND> Found;
};

// Whether `owner` owns the window, directly or through another. (GA_ROOTOWNER would follow only
// the owners of pop-up windows, and a form is none.)
bool OwnedBy(HWND window, HWND owner) {
    for (HWND above = GetWindow(window, GW_OWNER); above; above = GetWindow(above, GW_OWNER))
        if (above == owner)
            return true;
    return false;
}

// The thread's visible windows that `owner` owns, directly or through another, topmost first.
std::vector<HWND> VisibleOwned(HWND owner) {
    TOwnedSearch search{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<TOwnedSearch*>(context);
            if (IsWindowVisible(window) && OwnedBy(window, search.Owner))
                search.Found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

} // namespace

TApplicationWindow::TApplicationWindow() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const LONG x = (area.left + area.right) / 2;
    const LONG y = (area.top + area.bottom) / 2;
    Create({.Name = L"TApplication",
            .Icon = LoadIconW(ProgramInstance(), MAKEINTRESOURCEW(kProgramIcon))},
           0, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, L"",
           {x, y, x, y}, nullptr);
    // Set on the window too, where the taskbar and Alt+Tab ask for it first, each in the size
    // it shows; the resource's images of those sizes, not one scaled.
    for (auto [kind, width, height] : {std::tuple{WPARAM{ICON_BIG}, SM_CXICON, SM_CYICON},
                                       std::tuple{WPARAM{ICON_SMALL}, SM_CXSMICON, SM_CYSMICON}})
        SendMessageW(Handle(), WM_SETICON, kind,
                     reinterpret_cast<LPARAM>(
                         LoadImageW(ProgramInstance(), MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                    GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED)));
}

void TApplicationWindow::SetTitle(std::wstring_view title) {
    SetWindowTextW(Handle(), std::wstring(title).c_str());
}

void TApplicationWindow::Open(HWND mainForm) {
    mainForm_ = mainForm;
    const int show = StartingShow();
    ShowWindow(Handle(), SW_SHOWNA);
    if (Minimising(show)) {
        hidden_ = {mainForm};
        ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(mainForm, show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW);
}

void TApplicationWindow::HideForms() {
    // Hidden before the window goes down, so that the system activates none of them instead.
    const std::vector<HWND> shown = VisibleOwned(Handle());
    for (HWND form : shown)
        ShowWindow(form, SW_HIDE);
    // The bottom one shown first, so that each comes back in its place, the active one on top.
    hidden_.insert(hidden_.end(), shown.rbegin(), shown.rend());
}

void TApplicationWindow::ShowForms() {
    const std::vector<HWND> hidden = std::move(hidden_);
    hidden_.clear();
    for (HWND form : hidden)
        if (IsWindow(form))
            ShowWindow(form, SW_SHOWNA);
    if (GetActiveWindow() == Handle())
        if (HWND target = ActiveTarget())
            SetActiveWindow(target);
}

HWND TApplicationWindow::ActiveTarget() const {
    if (!mainForm_ || !IsWindowVisible(mainForm_))
        return nullptr;
    if (IsWindowEnabled(mainForm_))
        return mainForm_;
    // A modal box owned by the form, which disabled it.
    for (HWND box : VisibleOwned(mainForm_))
        if (IsWindowEnabled(box))
            return box;
    return mainForm_;
}

LRESULT TApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // The taskbar's button minimises through here, as a form's frame does.
        if ((wParam & 0xfff0) == SC_MINIMIZE)
            HideForms();
        break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            HideForms(); // minimised some other way
        else if (wParam == SIZE_RESTORED && !hidden_.empty())
            ShowForms();
        return 0;
    case WM_ACTIVATE:
        // Activated by the taskbar's button or Alt+Tab: the program's form is what the user
        // comes back to.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            if (HWND target = ActiveTarget()) {
                SetActiveWindow(target);
                return 0;
            }
        break;
    case WM_CLOSE:
        // Closing the program from the taskbar closes its main form, which ends it.
        if (mainForm_)
            PostMessageW(mainForm_, WM_CLOSE, 0, 0);
        return 0;
    }
    return TWindowBase::HandleMessage(message, wParam, lParam);
}
