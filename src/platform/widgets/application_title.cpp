// The application title from the executable's file name.
#include "platform/widgets/application_title.h"

QString ApplicationTitle(const QString& executableFileName) {
    const QString stem = executableFileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}
