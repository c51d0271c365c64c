// TFocusFrame: a ring around the control that has the keyboard focus, 2 pixels wide and a pixel
// clear of the control, in a colour that stands out against the window's background by at least
// 3 : 1. The style's own focus mark is a thin, faint line; this one can be seen across a room.
#pragma once

#include <QColor>
#include <QFocusFrame>

#include <memory>

class QPalette;
class QStyle;

class TFocusFrame : public QFocusFrame {
    Q_OBJECT

public:
    static constexpr int Width = 2; // of the ring
    static constexpr int Gap = 1;   // between the ring and the control
    static constexpr int Margin = Width + Gap;

    explicit TFocusFrame(QWidget* parent);
    ~TFocusFrame() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QStyle> style_; // places and masks the ring; the frame does not own it
};

// The contrast of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1 to
// 21, as accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// The ring's colour: the palette's highlight where it stands out enough against the button face
// that the window is painted with, otherwise the button text.
QColor FocusColor(const QPalette& palette);
