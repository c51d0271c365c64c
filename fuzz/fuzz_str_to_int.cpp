// Fuzzes StrToInt on arbitrary bytes: it must return the value that a second, independent
// statement of the integer text rules gives, or throw EConvertError with the exact message when
// that statement refuses the text. Anything else (another exception, a crash) is a fault.
#include "fuzz_check.h"
#include "platform/runtime/run_errors.h"
#include "platform/runtime/str_to_int.h"
#include "refusal_message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

// The rules as two regular expressions for the shape, leading zeros split off so that the
// significant digits can be range checked on their own.
std::optional<std::int32_t> AcceptedValue(std::string_view text) {
    static const std::regex hex(" *([+-]?)(?:\\$|0[xX]|[xX])0*([0-9A-Fa-f]{1,8})");
    static const std::regex decimal(" *([+-]?)0*([0-9]{1,10})");
    std::match_results<std::string_view::const_iterator> m;
    if (std::regex_match(text.begin(), text.end(), m, hex)) {
        // The digits are a 32-bit pattern; a minus sign negates it modulo 2^32.
        auto pattern = static_cast<std::uint32_t>(std::stoul(m[2].str(), nullptr, 16));
        if (m[1] == "-")
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }
    if (std::regex_match(text.begin(), text.end(), m, decimal)) {
        std::int64_t value = std::stoll(m[2].str());
        if (m[1] == "-")
            value = -value;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = AcceptedValue(text);
    try {
        const std::int32_t value = StrToInt(text);
        FuzzCheck(expected.has_value(), "StrToInt accepted a text the rules refuse", text);
        FuzzCheck(value == *expected, "StrToInt read a different value",
                  std::to_string(value) + " instead of " + std::to_string(*expected));
    } catch (const EConvertError& error) {
        FuzzCheck(!expected.has_value(), "StrToInt refused a text the rules accept", text);
        FuzzCheck(error.Message() == RefusalMessage(text),
                  "the refusal does not carry the exact message", error.Message());
    }
    return 0;
}
