// The number settings the result text follows, and the check that keeps the decimal separator
// to a single character.
#include "platform/runtime/number_settings.h"

#include <cstdint>

TFormatSettings FormatSettings;

namespace {

// True when `text` is exactly one well-formed UTF-8 code point: no overlong form, no surrogate,
// nothing above U+10FFFF.
bool IsOneCodePoint(std::string_view text) {
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return false;
    }
    if (text.size() != length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) != 0x80u)
            return false;
        code = (code << 6) | (byte & 0x3Fu);
    }
    // The smallest code point each length may carry; anything below is an overlong form.
    constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kMinimum[length] && code <= 0x10FFFF && !surrogate;
}

} // namespace

void SetDecimalSeparator(std::string_view separator) {
    FormatSettings.DecimalSeparator = IsOneCodePoint(separator) ? std::string(separator) : ".";
}
