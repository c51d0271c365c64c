// The decimal separator from the user's locale.
#include "platform/widgets/win32/number_locale.h"

#include "platform/runtime/number_settings.h"
#include "platform/widgets/win32/wide_text.h"

#include <windows.h>

void ReadNumberSettings() {
    // The system allows up to three characters; the run-time takes a single one, or keeps ".".
    wchar_t separator[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    SetDecimalSeparator(
        length > 1 ? ToUtf8(std::wstring_view(separator, static_cast<std::size_t>(length - 1)))
                   : std::string());
}
