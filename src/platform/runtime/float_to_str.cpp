// Result text from an extended-precision value. The digits come from std::to_chars, which
// ignores the C locale (start-up sets it from the user's environment), so the only separator in
// the text is the one in FormatSettings.
#include "platform/runtime/float_to_str.h"

#include "platform/runtime/number_settings.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The value is first rounded to 18 significant digits, then cut to 15 with a sixteenth digit of
// 5 or more rounding up. The two stages can round up where one rounding to 15 would not
// (...4 99|7 -> ...5 00 -> up).
constexpr int kCarriedDigits = 18;
constexpr int kShownDigits = 15;

// Fixed notation for decimal exponents in this range, scientific outside it.
constexpr int kMinFixedExponent = -3;
constexpr int kMaxFixedExponent = 15;

struct Decimal {
    std::string digits; // significant digits, the first one not 0
    int exponent;       // the value is 0.<digits> * 10^exponent
};

// 18 significant digits, correctly rounded, ties to even. How a tie at the 18th digit is broken
// never shows: it changes the 15-digit result only for ...4 99|5, where 9 is odd and both round up.
Decimal CarriedDigits(long double magnitude) {
    // "d.<17 digits>e+-x": at most 19 + 2 + 4 characters, since |x| <= 4951 for long double.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, magnitude,
                                   std::chars_format::scientific, kCarriedDigits - 1)
                         .ptr;
    Decimal decimal{std::string(1, text[0]) + std::string(text + 2, kCarriedDigits - 1), 0};
    const char* exponent_text = text + kCarriedDigits + 2; // past "e"
    const bool negative_exponent = *exponent_text == '-';
    std::from_chars(exponent_text + 1, end, decimal.exponent);
    decimal.exponent = (negative_exponent ? -decimal.exponent : decimal.exponent) + 1;
    return decimal;
}

Decimal ShownDigits(Decimal decimal) {
    std::string& digits = decimal.digits;
    const bool round_up = digits[kShownDigits] >= '5';
    digits.resize(kShownDigits);
    if (round_up) {
        auto last = digits.find_last_not_of('9');
        if (last == std::string::npos) { // 999...9 carries into a new leading digit
            digits.assign(1, '1');
            ++decimal.exponent;
        } else {
            ++digits[last];
            digits.resize(last + 1);
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string Layout(const Decimal& decimal, const std::string& separator) {
    const std::string& digits = decimal.digits;
    const int e = decimal.exponent;
    if (e >= kMinFixedExponent && e <= kMaxFixedExponent) {
        if (e <= 0)
            return "0" + separator + std::string(static_cast<std::size_t>(-e), '0') + digits;
        const auto whole = static_cast<std::size_t>(e);
        if (digits.size() <= whole)
            return digits + std::string(whole - digits.size(), '0');
        return digits.substr(0, whole) + separator + digits.substr(whole);
    }
    std::string text(1, digits[0]);
    if (digits.size() > 1)
        text += separator + digits.substr(1);
    char exponent[8];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, e - 1).ptr;
    return text + "E" + std::string(exponent, end);
}

} // namespace

std::string FloatToStr(long double value) {
    // The run never produces these; they get the usual short names rather than digits.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0)
        return "0";
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign +
           Layout(ShownDigits(CarriedDigits(std::fabs(value))), FormatSettings.DecimalSeparator);
}
