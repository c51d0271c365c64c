// TPictureWindow: the child window that shows a canvas. Until it is given one it shows the
// window's background; from then on the canvas's own pixels, with the canvas's top-left corner at
// the window's, scaled only by the whole part of the window's density over 96 dpi. A change to the
// canvas only marks the window; the system repaints it when the message loop runs again.
#pragma once

#include "platform/canvas/canvas.h"
#include "platform/widgets/win32/window_base.h"

class TPictureWindow : public TWindowBase {
public:
    // The form places it.
    explicit TPictureWindow(HWND parent);

    // Shows the canvas, which has changed, from the loop's next turn on; the canvas lives as long
    // as this window.
    void Show(const TCanvas& canvas);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) const;
    void Invalidate();

    const TCanvas* canvas_ = nullptr;
    // Marked since the last paint: a run changes thousands of pixels before the loop paints once,
    // and only the first change of them needs to tell the system.
    bool invalid_ = false;
};
