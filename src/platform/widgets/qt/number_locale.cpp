// The run-time's decimal separator from Qt's system locale.
#include "platform/widgets/qt/number_locale.h"

#include "platform/runtime/number_settings.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QLocale>

void ReadNumberSettings() {
    SetDecimalSeparator(ToUtf8(QLocale::system().decimalPoint()));
}
