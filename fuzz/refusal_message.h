// The message a refused integer text must carry, as what() can carry it.
#pragma once

#include <string>
#include <string_view>

// what() is a C string, so the message of a text with a NUL byte ends at that byte.
inline std::string RefusalMessage(std::string_view text) {
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    return message.substr(0, message.find('\0'));
}
