// The message a refused integer text must carry: the whole text as typed, NUL bytes included,
// which is what the error box shows (Exception::Message, not the C string of what()).
#pragma once

#include <string>
#include <string_view>

inline std::string RefusalMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}
