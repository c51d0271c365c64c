// Fitting a window's outer rectangle into a screen's available area.
#include "platform/widgets/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <algorithm>

namespace {

// The start of a span of `length` inside [areaStart, areaStart + areaLength), as near `start`
// as it can be; length is at most areaLength.
int FitSpan(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect FitIntoArea(const QRect& designed, const QRect& available) {
    const QSize size = designed.size().boundedTo(available.size());
    return {FitSpan(designed.left(), size.width(), available.left(), available.width()),
            FitSpan(designed.top(), size.height(), available.top(), available.height()),
            size.width(), size.height()};
}

QScreen* ScreenAt(QPoint place) {
    QScreen* screen = QGuiApplication::screenAt(place);
    return screen ? screen : QGuiApplication::primaryScreen();
}
