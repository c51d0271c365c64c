// The window's place against its monitor's work area.
#include "platform/widgets/win32/monitor_fit.h"

#include "platform/widgets/win32/rect_size.h"

#include <algorithm>

// Cuts the window's outer size to the work area, then shifts its corner inside, leaving a window
// that already fits untouched.
void FitOntoMonitor(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = std::min(Width(place), Width(area));
    const int height = std::min(Height(place), Height(area));
    // The cut width keeps the upper bound from falling below area.left, which std::clamp requires.
    // In an area from 0 to 1920, a window 800 wide at 1500 moves to 1120.
    const int left = std::clamp<int>(place.left, area.left, area.right - width);
    const int top = std::clamp<int>(place.top, area.top, area.bottom - height);
    if (left != place.left || top != place.top || width != Width(place) || height != Height(place))
        SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}
