#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace fox::backend {

// A statistic's value as the line protocol writes it: integers in decimal, bools as "True" or "False",
// text as it is, and a float or double as a double in the invariant shortest round-trip form (1.5f is
// "1.5", 1.1f is "1.100000023841858"), whatever the device's culture.
class StatValue {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) StatValue(T value)
        : text_(std::to_string(value)) {}                              // NOLINT: a value reads as a value
    StatValue(bool value) : text_(value ? "True" : "False") {}         // NOLINT
    StatValue(float value) : StatValue(static_cast<double>(value)) {}  // NOLINT
    StatValue(double value);                                           // NOLINT
    StatValue(std::string value) : text_(std::move(value)) {}          // NOLINT
    StatValue(std::string_view value) : text_(value) {}                // NOLINT
    StatValue(const char* value) : text_(value) {}                     // NOLINT

    const std::string& Text() const { return text_; }

    // The double's text alone: "NaN", "Infinity", "-Infinity", an exponent "E+XX" from 1E+15 up and
    // below 0.0001, as the back-end's runtime writes it.
    static std::string DoubleText(double value);

private:
    std::string text_;
};

}  // namespace fox::backend
