#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "runtime/Culture.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/FormatException.h"
#include "runtime/Guid.h"
#include "runtime/TimeSpan.h"

namespace fox::rt {

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format, as the original's boxed object: the integer keeps its width
// (so "X" of a negative int8 prints two digits), floats keep their precision (7 or 15 digits), text
// is borrowed for the duration of the call. Anything with ToString() is converted up front; a null
// pointer or an empty optional formats as the empty text.
class FormatArg {
public:
    struct Integer {
        int64_t value;
        int bytes;
    };
    struct Unsigned {
        uint64_t value;
        int bytes;
    };
    using Value = std::variant<Integer, Unsigned, float, double, Decimal, bool, std::string_view, std::string,
                               DateTime, TimeSpan, Guid>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) {  // NOLINT: implicit by design
        if constexpr (std::is_signed_v<T>)
            value_ = Integer{static_cast<int64_t>(v), static_cast<int>(sizeof(T))};
        else
            value_ = Unsigned{static_cast<uint64_t>(v), static_cast<int>(sizeof(T))};
    }
    FormatArg(bool v) : value_(v) {}                                    // NOLINT
    FormatArg(char v) : value_(std::string(1, v)) {}                    // NOLINT
    FormatArg(float v) : value_(v) {}                                   // NOLINT
    FormatArg(double v) : value_(v) {}                                  // NOLINT
    FormatArg(const Decimal& v) : value_(v) {}                          // NOLINT
    FormatArg(const DateTime& v) : value_(v) {}                         // NOLINT
    FormatArg(const TimeSpan& v) : value_(v) {}                         // NOLINT
    FormatArg(const Guid& v) : value_(v) {}                             // NOLINT
    FormatArg(std::string_view v) : value_(v) {}                        // NOLINT
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}    // NOLINT
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}  // NOLINT
    template <class T>
    requires HasToString<T> FormatArg(const T& v) : value_(std::string(v.ToString())) {}  // NOLINT
    template <class T>
    FormatArg(const std::shared_ptr<T>& p)
        : value_(p ? FormatArg(*p).value_ : Value(std::string_view())) {}  // NOLINT
    template <class T>
    FormatArg(const std::optional<T>& v)
        : value_(v ? FormatArg(*v).value_ : Value(std::string_view())) {}  // NOLINT

    const Value& value() const { return value_; }

private:
    Value value_;
};

// Text of one value for a format specifier, as value.ToString(spec, culture) in the original:
// standard numeric formats C is not supported; D, E, F, G, N, P, R, X with optional precision, custom
// numeric patterns ("0.##", "#,##0", "# ##0.00", "0.0E+00", "0;(0);zero", ...), date and time-span
// patterns. Throws FormatException for a bad specifier.
std::string FormatValue(const FormatArg& arg, std::string_view spec = {},
                        const Culture& culture = Culture::Invariant());

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A malformed
// format or an index past the arguments throws FormatException.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(Culture::Invariant(), format, list);
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

// The original runtime's default texts: 7 significant digits for float, 15 for double, the exponent
// form outside 1E-05 .. 1E+15 ("1.234568E+08", "1E-05"), "NaN", "Infinity", "-Infinity".
std::string ToInvariantString(float value);
std::string ToInvariantString(double value);

// Invariant parsing as the original: integers allow surrounding white space and a leading sign;
// floating point also a decimal point, "," group separators, an exponent, "NaN", "Infinity" and
// "-Infinity". A value out of range fails (the original's OverflowException), as does a float beyond
// its range.
std::optional<int32_t> TryParseInt32Invariant(std::string_view text);
std::optional<int64_t> TryParseInt64Invariant(std::string_view text);
std::optional<float> TryParseSingleInvariant(std::string_view text);
std::optional<double> TryParseDoubleInvariant(std::string_view text);
// Throwing forms: FormatException for bad text, std::overflow_error when out of range.
// ASCII white space as the runtime's parsers skip it: space, tab, line and form feeds, carriage return.
constexpr bool IsSpace(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view TrimSpace(std::string_view text) noexcept {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

int32_t ParseInt32Invariant(std::string_view text);
int64_t ParseInt64Invariant(std::string_view text);
float ParseSingleInvariant(std::string_view text);
double ParseDoubleInvariant(std::string_view text);

// The same, by type: TryParseInvariant<int>("12"), ParseInvariant<float>("1.5").
template <class T>
std::optional<T> TryParseInvariant(std::string_view text) {
    if constexpr (std::is_same_v<T, int32_t>)
        return TryParseInt32Invariant(text);
    else if constexpr (std::is_same_v<T, int64_t>)
        return TryParseInt64Invariant(text);
    else if constexpr (std::is_same_v<T, float>)
        return TryParseSingleInvariant(text);
    else {
        static_assert(std::is_same_v<T, double>, "int32_t, int64_t, float or double");
        return TryParseDoubleInvariant(text);
    }
}
template <class T>
T ParseInvariant(std::string_view text) {
    if constexpr (std::is_same_v<T, int32_t>)
        return ParseInt32Invariant(text);
    else if constexpr (std::is_same_v<T, int64_t>)
        return ParseInt64Invariant(text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseSingleInvariant(text);
    else {
        static_assert(std::is_same_v<T, double>, "int32_t, int64_t, float or double");
        return ParseDoubleInvariant(text);
    }
}

}  // namespace fox::rt
