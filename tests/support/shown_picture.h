// What a picture control shows on the screen, grabbed at the device's own resolution, for the
// tests that look at its pixels.
#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/qt/native.h"

#include <QImage>
#include <QPixmap>

inline QImage Shown(const TImage& image) {
    return NativeWidget(image)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
