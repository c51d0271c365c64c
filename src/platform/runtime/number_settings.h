// The number settings the result text follows. The decimal separator is "." until start-up
// hands over the user's own.
#pragma once

#include <string>
#include <string_view>

struct TFormatSettings {
    std::string DecimalSeparator = "."; // one UTF-8 encoded character
};

extern TFormatSettings FormatSettings;

// Takes the user's separator when it is a single character (one well-formed UTF-8 code point),
// and "." otherwise: empty, several characters or malformed UTF-8.
void SetDecimalSeparator(std::string_view separator);
