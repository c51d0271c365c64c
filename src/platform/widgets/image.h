// TImage: the picture control. It holds no bitmap until its canvas is first used, and shows the
// window's background until then; from then on it shows the canvas's 200 x 200 pixels at its
// top-left corner, repainted by the event loop after each change.
#pragma once

#include "platform/canvas/canvas.h"
#include "platform/widgets/form_description.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* owner, const TControlDescription& description);

    // The first call creates the bitmap, all white.
    TCanvas& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
    QImage view_; // over the canvas's own pixels, so a paint copies nothing
};
