/*
 * Builds a double's text from the digits and decimal exponent that to_chars gives in scientific
 * form, placing the point or the exponent by hand. NaN and the infinities return first, as they
 * have no digits to lay out.
 */
#include "backend/stats/StatValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fox::backend {

StatValue::StatValue(double value) : text_(DoubleText(value)) {}

std::string StatValue::DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest digits that read back as the same double, as "d.ddde±x".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    std::string out;
    if (!mantissa.empty() && mantissa.front() == '-') {
        out = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // 1.5e-7 has digits "15" and exponent -7, and becomes "1.5E-07": the exponent is padded to two
    // digits.
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        // For 0.00015 the exponent is -4, so three zeros go between the point and "15".
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    // Digits before the point: 1500 has "15" and exponent 3, so two zeros fill it to four; 123.25
    // has exponent 2 and is split after "123".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

}  // namespace fox::backend
