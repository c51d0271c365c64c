// Font substitutes: Liberation Sans, the nearest in shape and width among Debian's free fonts,
// then DejaVu Sans. Both carry Cyrillic, which the button's caption needs; the project installs
// both.
#include "platform/widgets/qt/font_substitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
