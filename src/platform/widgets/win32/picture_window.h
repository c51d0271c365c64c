// TPictureWindow: the child window that shows a picture control's canvas. Until the control has one
// it shows the window's background; from then on the canvas's own pixels, with the canvas's
// top-left corner at the window's, scaled only by the whole part of the window's density over
// 96 dpi. A change to the canvas only marks the window; the system repaints it when the message
// loop runs again.
#pragma once

#include "platform/widgets/win32/window_base.h"

class TImage;

class TPictureWindow : public TWindowBase {
public:
    // The form places it; the control outlives it.
    TPictureWindow(HWND parent, const TImage& image);

    // The control's canvas has changed, or it has one now: it is painted again on the loop's
    // next turn.
    void Invalidate();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) const;

    const TImage& image_;
    // Marked since the last paint: a run changes thousands of pixels before the loop paints once,
    // and only the first change of them needs to tell the system.
    bool invalid_ = false;
};
