// TScrollBars: the window's own scroll bars, moving the controls with ScrollWindowEx.
#include "platform/widgets/win32/scroll_bars.h"

#include "platform/widgets/win32/dpi_scale.h"

#include <algorithm>
#include <cstdlib>

namespace {

int ScrollPosition(HWND window, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(window, bar, &info);
    return info.nPos;
}

// How much of the client area the window's bar takes, or 0 where it is hidden.
LONG Breadth(HWND window, LONG bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(window, bar, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return 0;
    const RECT& place = info.rcScrollBar;
    return bar == OBJID_VSCROLL ? place.right - place.left : place.bottom - place.top;
}

} // namespace

void TScrollBars::Update() {
    // Showing or hiding one bar resizes the client area, which comes back here.
    if (updating_)
        return;
    updating_ = true;
    // How far the controls reach, where they stand unscrolled.
    SIZE reach{};
    for (HWND control : controls_) {
        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(HWND_DESKTOP, window_.Handle(), reinterpret_cast<POINT*>(&place), 2);
        reach.cx = std::max(reach.cx, place.right + offset_.x);
        reach.cy = std::max(reach.cy, place.bottom + offset_.y);
    }
    // A bar shows only where a control would be cut without it. The designed gap to the window's
    // edge is no reason for a bar, but where there is one, it scrolls as far as that gap.
    RECT client;
    GetClientRect(window_.Handle(), &client);
    const SIZE room{client.right + Breadth(window_.Handle(), OBJID_VSCROLL),
                    client.bottom + Breadth(window_.Handle(), OBJID_HSCROLL)};
    bool across = reach.cx > room.cx;
    bool down = reach.cy > room.cy;
    const int gap = Scaled(24, dpi_);
    const auto setBars = [&] {
        const auto setBar = [this](int bar, bool shown, LONG extent, LONG page) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            // A page as large as the range hides the bar.
            info.nMax = shown ? extent - 1 : 0;
            info.nPage = shown ? static_cast<UINT>(std::max(page, LONG{0})) : 1;
            SetScrollInfo(window_.Handle(), bar, &info, TRUE);
        };
        GetClientRect(window_.Handle(), &client);
        setBar(SB_HORZ, across, reach.cx + gap, client.right);
        GetClientRect(window_.Handle(), &client);
        setBar(SB_VERT, down, reach.cy + gap, client.bottom);
    };
    // One bar takes room from the other way, which may cut a control there too: once shown, the
    // bars are decided again on the room they leave, and set once more for the pages, which a
    // second bar makes smaller.
    setBars();
    GetClientRect(window_.Handle(), &client);
    across = across || reach.cx > client.right;
    down = down || reach.cy > client.bottom;
    setBars();
    setBars();
    updating_ = false;
    // A larger window may leave less to scroll.
    ScrollTo(
        {ScrollPosition(window_.Handle(), SB_HORZ), ScrollPosition(window_.Handle(), SB_VERT)});
}

void TScrollBars::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_.Handle(), bar, &info);
    const int line = Scaled(16, dpi_);
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    ScrollTo(bar == SB_HORZ ? POINT{position, offset_.y} : POINT{offset_.x, position});
}

void TScrollBars::ScrollTo(POINT offset) {
    // The bars keep the offset within their ranges.
    const auto clamp = [this](int bar, LONG position) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = position;
        SetScrollInfo(window_.Handle(), bar, &info, TRUE);
        return ScrollPosition(window_.Handle(), bar);
    };
    const POINT to{clamp(SB_HORZ, offset.x), clamp(SB_VERT, offset.y)};
    if (to.x == offset_.x && to.y == offset_.y)
        return;
    ScrollWindowEx(window_.Handle(), offset_.x - to.x, offset_.y - to.y, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    offset_ = to;
}

void TScrollBars::EnsureVisible(HWND control) {
    RECT place, client;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window_.Handle(), reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(window_.Handle(), &client);
    // With some room around it, as the design leaves between the controls.
    InflateRect(&place, Scaled(8, dpi_), Scaled(8, dpi_));
    // The least scroll that shows the whole control, or its top-left corner where it is larger.
    const auto shift = [](int low, int high, int room) {
        return low < 0 ? low : high > room ? std::min(high - room, low) : 0;
    };
    const int dx = shift(place.left, place.right, client.right);
    const int dy = shift(place.top, place.bottom, client.bottom);
    if (dx || dy)
        ScrollTo({offset_.x + dx, offset_.y + dy});
}

void TScrollBars::Wheel(int delta) {
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / WHEEL_DELTA;
    wheelDelta_ -= notches * WHEEL_DELTA;
    for (int i = 0; i < std::abs(notches) * 3; ++i)
        Scroll(SB_VERT, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
}
