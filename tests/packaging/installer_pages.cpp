// Goes through the pages of the installer or the uninstaller as a user who accepts every default
// would: waits for its window by its title, says what its branding line reads, presses the
// default button of each page once that page has settled, and on the Finish page says how its
// "Run" check box reads and whether it is ticked, then presses Finish; an uninstaller, which has
// no Finish page, until its window has closed. A message box, before the window opens or over
// it, is answered with its default button too, once the tool has said where it stands: its text,
// its owner, whether it stays on top, and, where the program's window is open, whether it is
// still in front of that window after a click of the real mouse on it. Written on the system's C
// interface, <windows.h>.
// Usage: installer_pages TITLE SECONDS
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// The ids of NSIS's dialog: its default button (Next, Install, Finish) and its branding line.
constexpr int nextButton = 1;
constexpr int brandingText = 1028;

bool isDialog(HWND window) {
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    return std::wcscmp(className, L"#32770") == 0;
}

// The text the window system keeps for a window, read without a message to its thread, which
// may be busy: a look never waits for the installer.
std::wstring textOf(HWND window) {
    wchar_t text[256] = L"";
    InternalGetWindowText(window, text, 256);
    return text;
}

// The installer's window: a dialog whose title reads TITLE; its pages add an invisible space.
HWND findInstaller(const wchar_t* title) {
    struct Search {
        const wchar_t* title;
        HWND found;
    } search{title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM into) {
            auto& search = *reinterpret_cast<Search*>(into);
            std::wstring text = textOf(window);
            text.erase(text.find_last_not_of(L' ') + 1);
            // A message box of the installer's has its title too, but no branding line.
            if (isDialog(window) && GetDlgItem(window, brandingText) && text == search.title) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses the default button as a click would, without waiting for the installer to act on it.
void press(HWND installer, HWND button) {
    PostMessageW(installer, WM_COMMAND, MAKEWPARAM(nextButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// Every visible control of the window and its pages, by class and text: one page's face.
std::wstring pageOf(HWND installer) {
    std::wstring page;
    EnumChildWindows(
        installer,
        [](HWND child, LPARAM into) {
            if (IsWindowVisible(child)) {
                wchar_t className[64] = L"";
                GetClassNameW(child, className, 64);
                *reinterpret_cast<std::wstring*>(into) +=
                    std::wstring(className) + L":" + textOf(child) + L"\n";
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&page));
    return page;
}

// The Finish page's check box that starts the program, if this page has one.
HWND runCheckBox(HWND installer) {
    HWND found = nullptr;
    EnumChildWindows(
        installer,
        [](HWND child, LPARAM into) {
            wchar_t className[64] = L"";
            GetClassNameW(child, className, 64);
            const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
            if (IsWindowVisible(child) && std::wcscmp(className, L"Button") == 0 &&
                (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX) &&
                textOf(child).rfind(L"Run ", 0) == 0) {
                *reinterpret_cast<HWND*>(into) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A message box open anywhere: a shown dialog with no branding line.
HWND findMessageBox() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM into) {
            if (isDialog(window) && IsWindowVisible(window) && !GetDlgItem(window, brandingText)) {
                *reinterpret_cast<HWND*>(into) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The texts of the box's static controls: its message.
std::wstring messageOf(HWND box) {
    std::wstring message;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM into) {
            wchar_t className[64] = L"";
            GetClassNameW(child, className, 64);
            if (_wcsicmp(className, L"Static") == 0)
                *reinterpret_cast<std::wstring*>(into) += textOf(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

// A press and release of the real mouse's left button at a point of the screen.
void clickAt(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    for (DWORD action :
         {DWORD{MOUSEEVENTF_MOVE}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | action;
        SendInput(1, &input, sizeof input);
        Sleep(100);
    }
}

// Whether the box is still in front of the program's window, after a click on an empty corner
// of that window that the box leaves free, which brings the window to the front as it would
// bring any window; "-" where the program's window is not open.
const wchar_t* inFrontOfTheProgram(HWND box) {
    HWND program = FindWindowW(L"TForm1", L"Form1");
    if (program == nullptr || !IsWindowVisible(program)) {
        return L"-";
    }
    RECT client, covered;
    GetClientRect(program, &client);
    GetWindowRect(box, &covered);
    for (POINT corner :
         {POINT{8, client.bottom - 8}, POINT{client.right - 8, client.bottom - 8}, POINT{8, 8}}) {
        ClientToScreen(program, &corner);
        if (!PtInRect(&covered, corner)) {
            clickAt(corner);
            Sleep(300);
            break;
        }
    }
    // The windows below the box, in the order they stand on the screen.
    for (HWND below = GetWindow(box, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
        if (below == program) {
            return L"1";
        }
    }
    return L"0";
}

// The box's default button, which Enter would press: the one drawn as the default, else the
// first.
HWND defaultButtonOf(HWND box) {
    struct Search {
        HWND first = nullptr;
        HWND chosen = nullptr;
    } search;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM into) {
            auto& search = *reinterpret_cast<Search*>(into);
            wchar_t className[64] = L"";
            GetClassNameW(child, className, 64);
            if (_wcsicmp(className, L"Button") != 0 || !IsWindowVisible(child)) {
                return TRUE;
            }
            if (search.first == nullptr) {
                search.first = child;
            }
            if ((GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                search.chosen = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.chosen ? search.chosen : search.first;
}

// Says where the box stands, then presses its default button.
void answer(HWND box) {
    HWND owner = GetWindow(box, GW_OWNER);
    const bool topmost = (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    std::wstring ownerTitle = owner ? textOf(owner) : L"-";
    ownerTitle.erase(ownerTitle.find_last_not_of(L' ') + 1);
    const wchar_t* inFront = inFrontOfTheProgram(box);
    HWND button = defaultButtonOf(box);
    std::wprintf(L"Box: topmost=%d in-front=%ls owner=%ls answer=%ls text=%ls\n", topmost, inFront,
                 ownerTitle.c_str(), button ? textOf(button).c_str() : L"-",
                 messageOf(box).c_str());
    std::fflush(stdout);
    if (button) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputws(L"usage: installer_pages TITLE SECONDS\n", stderr);
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoull(argv[2], nullptr, 10);
    HWND installer = nullptr;
    HWND answered = nullptr;
    // A page has settled once two looks a fifth of a second apart see the same controls.
    std::wstring pressedOn;
    std::wstring previous;
    while (GetTickCount64() <= deadline) {
        Sleep(200);
        if (HWND box = findMessageBox()) {
            if (box != answered) {
                answer(box);
                answered = box;
            }
            continue;
        }
        if (installer == nullptr) {
            if ((installer = findInstaller(argv[1])) != nullptr) {
                std::wprintf(L"Branding=%ls\n",
                             textOf(GetDlgItem(installer, brandingText)).c_str());
            }
            continue;
        }
        if (!IsWindow(installer)) {
            std::wprintf(L"Closed=1\n");
            return 0;
        }
        const std::wstring page = pageOf(installer);
        if (page != previous) {
            previous = page;
            continue;
        }
        HWND next = GetDlgItem(installer, nextButton);
        if (page == pressedOn || next == nullptr || !IsWindowEnabled(next)) {
            continue;
        }
        if (HWND run = runCheckBox(installer)) {
            DWORD_PTR state = BST_UNCHECKED;
            SendMessageTimeoutW(run, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
            std::wprintf(L"Run=%ls\nTicked=%d\n", textOf(run).c_str(), state == BST_CHECKED);
            press(installer, next);
            return 0;
        }
        pressedOn = page;
        press(installer, next);
    }
    if (installer == nullptr) {
        std::fwprintf(stderr, L"no installer window titled %ls\n", argv[1]);
    } else {
        std::fwprintf(stderr,
                      L"the installer reached no page with a Run check box, nor closed; its last "
                      L"page:\n%ls",
                      previous.c_str());
    }
    return 1;
}
