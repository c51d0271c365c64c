// Where a window goes on the screen it opens on: its designed place and size wherever they fit
// the screen's available area, otherwise moved onto it, and made smaller only where moving is
// not enough.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

// The outer rectangle of a window designed at `designed`, kept inside `available`: moved as
// little as it takes, and cut to the area's width or height only where it is larger.
QRect FitIntoArea(const QRect& designed, const QRect& available);

// The screen a window placed at `place` opens on: the one that holds that point, or the primary
// screen where none does.
QScreen* ScreenAt(QPoint place);
