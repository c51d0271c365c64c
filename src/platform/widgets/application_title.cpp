// The application title from the executable's file name, lowered letter by letter in UTF-8.
#include "platform/widgets/application_title.h"

#include <cstddef>

namespace {

// The lower-case form of a letter of the Latin, Greek or Cyrillic script; any other code point
// as it is.
char32_t LowerCase(char32_t c) {
    const auto inRange = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // Pairs where the capital comes first, at an even or an odd code point.
    const auto evenCapital = [c] { return (c & 1) == 0 ? c + 1 : c; };
    const auto oddCapital = [c] { return (c & 1) == 1 ? c + 1 : c; };
    if (inRange(U'A', U'Z') || (inRange(0xC0, 0xDE) && c != 0xD7))
        return c + 0x20;
    if (c == 0x130) // capital I with dot above
        return U'i';
    if (c == 0x178) // capital Y with diaeresis
        return 0xFF;
    if (inRange(0x100, 0x137) || inRange(0x14A, 0x177))
        return evenCapital();
    if (inRange(0x139, 0x148) || inRange(0x179, 0x17E))
        return oddCapital();
    if (c == 0x386)
        return 0x3AC;
    if (inRange(0x388, 0x38A))
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (inRange(0x38E, 0x38F))
        return c + 0x3F;
    if (inRange(0x391, 0x3AB) && c != 0x3A2)
        return c + 0x20;
    if (inRange(0x400, 0x40F))
        return c + 0x50;
    if (inRange(0x410, 0x42F))
        return c + 0x20;
    if (inRange(0x460, 0x481) || inRange(0x48A, 0x4BF) || inRange(0x4D0, 0x52F))
        return evenCapital();
    if (c == 0x4C0)
        return 0x4CF;
    if (inRange(0x4C1, 0x4CE))
        return oddCapital();
    return c;
}

// The length of the UTF-8 sequence that `lead` starts, or 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

void AppendUtf8(std::string& text, char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        text += byte(c);
    } else if (c < 0x800) {
        text += byte(0xC0 | (c >> 6));
        text += byte(0x80 | (c & 0x3F));
    } else {
        text += byte(0xE0 | (c >> 12));
        text += byte(0x80 | ((c >> 6) & 0x3F));
        text += byte(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string ApplicationTitle(std::string_view executableFileName) {
    const std::string_view stem = executableFileName.substr(0, executableFileName.find('.'));
    std::string title;
    for (std::size_t at = 0; at < stem.size();) {
        const auto lead = static_cast<unsigned char>(stem[at]);
        std::size_t length = SequenceLength(lead);
        // Only the two- and three-byte letters above are lowered; anything else is copied.
        char32_t c = 0;
        bool decoded = at + length <= stem.size() && length <= 3;
        if (decoded) {
            c = static_cast<char32_t>(length == 1 ? lead : lead & (0x7Fu >> length));
            for (std::size_t i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(stem[at + i]);
                decoded = decoded && (next & 0xC0) == 0x80;
                c = (c << 6) | (next & 0x3F);
            }
        }
        if (!decoded)
            length = 1;
        const char32_t lowered = at == 0 || !decoded ? c : LowerCase(c);
        if (lowered == c)
            title.append(stem.substr(at, length));
        else
            AppendUtf8(title, lowered);
        at += length;
    }
    return title;
}
