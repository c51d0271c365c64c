// TFocusFrame: QFocusFrame follows the focused control about; a proxy style gives it the ring's
// margins and shape, and the frame paints the ring itself in its own colour.
#include "platform/widgets/qt/focus_frame.h"

#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastContrast = 3.0;

class TFocusRingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return TFocusFrame::Margin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_FocusFrame_AboveWidget:
            return 1; // above the neighbours, which the ring may overlap
        case SH_FocusFrame_Mask:
            // Only the ring: the control inside it, and the gap, stay as they are.
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
                const QRect outer = option->rect;
                const int width = TFocusFrame::Width;
                mask->region =
                    QRegion(outer).subtracted(outer.adjusted(width, width, -width, -width));
            }
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// The relative luminance of a colour in sRGB.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

TFocusFrame::TFocusFrame(QWidget* parent)
    : QFocusFrame(parent)
    , style_(std::make_unique<TFocusRingStyle>()) {
    setStyle(style_.get());
}

TFocusFrame::~TFocusFrame() {
    setStyle(nullptr); // back to the application's style before ours goes
}

void TFocusFrame::paintEvent(QPaintEvent*) {
    if (!widget())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), FocusColor(widget()->palette()));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusColor(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Highlight);
    return ContrastRatio(highlight, face) >= kLeastContrast ? highlight
                                                            : palette.color(QPalette::ButtonText);
}
