#include "platform/analytics/EventFields.h"

#include <charconv>
#include <cmath>

namespace fox::platform::analytics {

std::string EventFloatText(float value, const rt::Culture& culture) {
    // The general format's seven digits straight from to_chars: an event carries a float or two,
    // built anew for every send.
    if (!std::isfinite(value)) return rt::FormatValue(rt::FormatArg(value), {}, culture);
    if (value == 0.0f) return "0";  // negative zero too, as the runtime writes it
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 7);
    if (error != std::errc()) return rt::FormatValue(rt::FormatArg(value), {}, culture);
    std::string text;
    text.reserve(static_cast<std::size_t>(end - digits) + 2);
    for (const char* c = digits; c != end; ++c) {
        switch (*c) {
            case '.': text += culture.decimal_separator; break;
            case '-': text += c == digits ? culture.negative_sign : std::string("-"); break;
            case 'e': text += 'E'; break;
            default: text += *c;
        }
    }
    return text;
}

}  // namespace fox::platform::analytics
