// TPictureWidget: the widget behind a TImage. It paints the image's bitmap, once there is one, at
// its top-left corner, and nothing before that, so that the window's background shows.
#pragma once

#include <QWidget>

class TImage;

class TPictureWidget : public QWidget {
    Q_OBJECT

public:
    TPictureWidget(QWidget* owner, const TImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TImage& image_;
};
