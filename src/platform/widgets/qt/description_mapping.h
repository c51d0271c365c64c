// The form description's values in Qt's terms, and the properties every control takes from its
// description.
#pragma once

#include "platform/widgets/form_description.h"

#include <QFont>
#include <QPalette>
#include <Qt>

class QWidget;

QFont ToQFont(const TFontDescription& font);
Qt::Alignment ToQtAlignment(TAlignment alignment);
Qt::WindowFlags ToWindowFlags(const TBorderIcons& icons);
QPalette::ColorRole ToColorRole(TSystemColor color);

// Name, place, size, font and what a screen reader says of the control.
void ApplyDescription(QWidget& control, const TControlDescription& description);
