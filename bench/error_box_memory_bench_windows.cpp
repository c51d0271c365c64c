// What an error box leaves behind on Windows: the program's window with both boxes empty, "Пуск"
// clicked and each error box, once it has painted, closed with Enter, again and again; after a
// warm-up, the bytes allocated on the process's heaps, its private bytes and working set, and its
// window-system objects, before and after the boxes that follow. The baseline, in the same run,
// is the system's message box shown straight over the same window with the same flags. Under
// Wine, from the project's root (boxes: 1000 unless told):
//   tests/support/wine/run-under-wine.sh build/windows/wine
//       build/windows/bench/error_box_memory_bench.exe [boxes]
#include "platform/widgets/application.h"
#include "platform/widgets/win32/native.h"
#include "ui/unit1.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kWarmUpBoxes = 200;

int closed = 0;
HWND closing = nullptr;

BOOL CALLBACK PressEnterInBox(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (window == closing || lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); // its paint first
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : window, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(focus ? focus : window, WM_KEYUP, VK_RETURN, 0xC0000001);
    closing = window;
    ++closed;
    return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), PressEnterInBox, 0);
}

struct TUse {
    double PrivateKiB = 0;
    double WorkingSetKiB = 0;
    double HeapKiB = 0; // on every heap of the process
    long UserObjects = 0;
    long GdiObjects = 0;
};

TUse Use() {
    TUse use;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(),
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters)) {
        use.PrivateKiB = static_cast<double>(counters.PrivateUsage) / 1024;
        use.WorkingSetKiB = static_cast<double>(counters.WorkingSetSize) / 1024;
    }
    // The C library's heap among them, where it keeps one of its own.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    for (HANDLE heap : heaps) {
        PROCESS_HEAP_ENTRY entry{};
        HeapLock(heap);
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                use.HeapKiB += static_cast<double>(entry.cbData) / 1024;
        HeapUnlock(heap);
    }
    use.UserObjects = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    use.GdiObjects = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    return use;
}

// What `boxes` boxes that `openOne` opens, one a call, leave behind after the warm-up's; false
// where one of them did not open.
bool GrowthOver(int boxes, const std::function<void()>& openOne, TUse& growth, TUse& end) {
    const int closedBefore = closed;
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, LookForBox);
    for (int i = 0; i < kWarmUpBoxes; ++i)
        openOne();
    const TUse before = Use();
    for (int i = 0; i < boxes; ++i)
        openOne();
    const TUse after = Use();
    KillTimer(nullptr, timer);
    end = after;
    growth = {after.PrivateKiB - before.PrivateKiB, after.WorkingSetKiB - before.WorkingSetKiB,
              after.HeapKiB - before.HeapKiB, after.UserObjects - before.UserObjects,
              after.GdiObjects - before.GdiObjects};
    return closed - closedBefore == kWarmUpBoxes + boxes;
}

void Report(const char* what, int boxes, const TUse& growth, const TUse& end) {
    // Each figure's growth over the boxes, and where it ended. Wine reports no private bytes
    // and no window-system objects: under it they read 0.
    std::printf("%s\n  heap in use %+.1f KiB (%.2f KiB a box; %.0f KiB), private bytes %+.0f KiB "
                "(%.0f KiB), working set %+.0f KiB (%.0f KiB), USER objects %+ld (%ld), GDI "
                "objects %+ld (%ld)\n",
                what, growth.HeapKiB, growth.HeapKiB / boxes, end.HeapKiB, growth.PrivateKiB,
                end.PrivateKiB, growth.WorkingSetKiB, end.WorkingSetKiB, growth.UserObjects,
                end.UserObjects, growth.GdiObjects, end.GdiObjects);
}

} // namespace

int main(int argc, char** argv) {
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (boxes <= 0) {
        std::fprintf(stderr, "usage: %s [boxes, at least 1]\n", argv[0]);
        return 2;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    HWND form = NativeWindow(*Form1);
    ShowWindow(form, SW_SHOWNORMAL);
    UpdateWindow(form);

    // Each click opens one box, since both boxes are empty.
    TUse program, system, programEnd, systemEnd;
    HWND button = NativeWindow(*Form1->Button1);
    const bool programOpened = GrowthOver(
        boxes, [button] { SendMessageW(button, BM_CLICK, 0, 0); }, program, programEnd);
    const bool systemOpened = GrowthOver(
        boxes,
        [form] {
            MessageBoxW(form, L"'' is not a valid integer value.", L"montecarlo-pi",
                        MB_ICONSTOP | MB_OK);
        },
        system, systemEnd);
    if (!programOpened || !systemOpened) {
        std::fprintf(stderr, "a box did not open\n");
        return 1;
    }
    std::printf("%d boxes, after %d of each\n", boxes, kWarmUpBoxes);
    Report("the program's error box:", boxes, program, programEnd);
    Report("the system's message box (baseline):", boxes, system, systemEnd);
}
