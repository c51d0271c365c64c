// TPictureWindow: the child window that shows a canvas. Until it is given one it shows the
// window's background; from then on the canvas's own pixels, with the canvas's top-left corner at
// the window's, scaled only by the window's density. A change to the canvas only marks the window;
// the system repaints it when the message loop runs again.
#pragma once

#include "platform/canvas/canvas.h"
#include "platform/widgets/win32/window_base.h"

class TPictureWindow : public TWindowBase {
public:
    TPictureWindow(HWND parent, RECT place);

    // The canvas lives as long as this window, or until Show is called again.
    void Show(const TCanvas& canvas);
    // The canvas has changed: the window is repainted at the loop's next turn.
    void Invalidate();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) const;

    const TCanvas* canvas_ = nullptr;
    // Marked since the last paint: a run changes thousands of pixels before the loop paints once,
    // and only the first change of them needs to tell the system.
    bool invalid_ = false;
};
