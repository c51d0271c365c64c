// The error box's text: the full stop added after a character above it.
#include "platform/widgets/error_box.h"

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // A character of more than one UTF-8 byte ends in a byte from 0x80 up, above the full stop
    // as the character itself is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}
