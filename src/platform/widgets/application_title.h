// The application's title, which captions the error box: the executable's file name up to its
// first full stop, every letter after the first in lower case.
#pragma once

#include <QString>

QString ApplicationTitle(const QString& executableFileName);
