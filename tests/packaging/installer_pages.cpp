// Goes through the installer's pages as a user who accepts every default would: waits for the
// installer's window by its title, says what its branding line reads, presses the default
// button of each page once that page has settled, and on the Finish page says how its "Run"
// check box reads and whether it is ticked, then presses Finish. Written on the system's C
// interface, <windows.h>.
// Usage: installer_pages TITLE SECONDS
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// The ids of NSIS's dialog: its default button (Next, Install, Finish) and its branding line.
constexpr int nextButton = 1;
constexpr int brandingText = 1028;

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
            wchar_t className[64] = L"";
            GetClassNameW(window, className, 64);
            std::wstring text = textOf(window);
            text.erase(text.find_last_not_of(L' ') + 1);
            if (std::wcscmp(className, L"#32770") == 0 && text == search.title) {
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

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputws(L"usage: installer_pages TITLE SECONDS\n", stderr);
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoull(argv[2], nullptr, 10);
    HWND installer = nullptr;
    while ((installer = findInstaller(argv[1])) == nullptr) {
        if (GetTickCount64() > deadline) {
            std::fwprintf(stderr, L"no installer window titled %ls\n", argv[1]);
            return 1;
        }
        Sleep(50);
    }
    std::wprintf(L"Branding=%ls\n", textOf(GetDlgItem(installer, brandingText)).c_str());

    // A page has settled once two looks a fifth of a second apart see the same controls.
    std::wstring pressedOn;
    std::wstring previous;
    while (GetTickCount64() <= deadline) {
        Sleep(200);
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
    std::fwprintf(stderr,
                  L"the installer reached no page with a Run check box; its last page:\n%ls",
                  previous.c_str());
    return 1;
}
