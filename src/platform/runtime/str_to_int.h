// Integer text as the user types it: leading spaces, an optional sign, then decimal digits or
// one of the hex prefixes "$", "x", "X", "0x", "0X" with at most 8 significant hex digits.
#pragma once

#include <cstdint>
#include <string_view>

// Throws EConvertError("'<text>' is not a valid integer value") for any other text.
std::int32_t StrToInt(std::string_view text);
