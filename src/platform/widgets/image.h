// TImage: the picture control. It holds no bitmap until its canvas is first used, and shows the
// window's background until then; from then on it shows the canvas's 200 x 200 pixels unscaled
// at its top-left corner, repainted by the message loop after each change.
#pragma once

#include "platform/canvas/canvas.h"
#include "platform/widgets/control.h"

#include <memory>

class TImage : public TControl {
public:
    TImage(TForm& owner, const TControlDescription& description);

    // The first call creates the bitmap, all white.
    TCanvas& Canvas();

    // What the control shows: the bitmap, or none before the first call of Canvas().
    const TCanvas* Picture() const { return canvas_.get(); }

private:
    // Marks the control for repainting; the paint comes when the message loop runs again.
    // Defined by the window backend, as the constructor is (backend.h).
    void Invalidate();

    std::unique_ptr<TCanvas> canvas_;
};
