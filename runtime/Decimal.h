#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fox::rt {

enum class MidpointRounding { ToEven, AwayFromZero, ToZero, ToNegativeInfinity, ToPositiveInfinity };

// The original runtime's 128-bit decimal: a sign, a 96-bit unsigned coefficient and a scale 0-28
// (value = coefficient / 10^scale). Results are exact when they fit and otherwise rounded half-to-even,
// step for step as the original arithmetic does, so the scale of a result (and therefore its text,
// "1.10" vs "1.1") and the last digit of every quotient come out the same. Values that differ only in
// scale compare equal.
//
// Overflow throws std::overflow_error, division by zero std::domain_error, both with the original
// runtime's messages.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(
        T value) {  // NOLINT: implicit like the original's integer conversions
        if constexpr (std::is_signed_v<T>) {
            const int64_t v = value;
            lo64_ = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            flags_ = v < 0 ? kSignMask : 0;
        } else {
            lo64_ = static_cast<uint64_t>(value);
        }
    }
    // Conversions from binary floating point keep 15 (double) or 7 (float) significant digits, as the
    // original runtime does, so (Decimal)0.1 is 0.1 and not 0.1000000000000000055511151231.
    explicit Decimal(double value) : Decimal(FromDouble(value)) {}
    explicit Decimal(float value) : Decimal(FromSingle(value)) {}

    static Decimal FromDouble(double value);
    static Decimal FromSingle(float value);
    // Throws std::out_of_range for a scale above 28.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale);
    // The four integers of GetBits; throws std::invalid_argument when the flags word is not valid.
    static Decimal FromBits(const std::array<int32_t, 4>& bits);
    // lo, mid, hi, flags (sign in bit 31, scale in bits 16-23), as the original's GetBits.
    std::array<int32_t, 4> GetBits() const;

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;
    static const Decimal MinValue;

    int Scale() const { return static_cast<int>((flags_ >> 16) & 0xFF); }
    bool IsNegative() const { return (flags_ & kSignMask) != 0; }
    bool IsZero() const { return lo64_ == 0 && hi_ == 0; }
    uint32_t Lo() const { return static_cast<uint32_t>(lo64_); }
    uint32_t Mid() const { return static_cast<uint32_t>(lo64_ >> 32); }
    uint32_t Hi() const { return hi_; }

    // Truncating conversions; std::overflow_error when the integer part does not fit.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    uint32_t ToUInt32() const;
    uint64_t ToUInt64() const;
    double ToDouble() const;
    float ToSingle() const;

    // Invariant text: optional "-", digits, "." and exactly Scale() decimals; never an exponent.
    std::string ToString() const;
    // Invariant parse of [ws][sign]digits[,digits...][.digits][sign][ws]; no exponent. Digits beyond
    // what fits are rounded half-to-even; a value too large fails (Parse: std::overflow_error; bad text:
    // std::invalid_argument).
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);

    static Decimal Truncate(const Decimal& d);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    // decimals 0-28 (std::out_of_range otherwise); a value with fewer decimals is returned as it is.
    static Decimal Round(const Decimal& d, int decimals = 0,
                         MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
    static Decimal Abs(const Decimal& d);
    static Decimal Negate(const Decimal& d) { return -d; }

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return AddSub(a, b, false); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return AddSub(a, b, true); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return Multiply(a, b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return Divide(a, b); }
    friend Decimal operator%(const Decimal& a, const Decimal& b) { return Remainder(a, b); }
    Decimal operator-() const {
        Decimal r = *this;
        r.flags_ ^= kSignMask;
        return r;
    }
    Decimal operator+() const { return *this; }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }
    Decimal& operator%=(const Decimal& b) { return *this = *this % b; }
    Decimal& operator++() { return *this += One; }
    Decimal& operator--() { return *this -= One; }

    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }

    // Equal values (1.0 and 1.00 included) hash alike.
    size_t Hash() const;

private:
    static constexpr uint32_t kSignMask = 0x80000000u;

    static Decimal AddSub(const Decimal& a, const Decimal& b, bool subtract);
    static Decimal Multiply(const Decimal& a, const Decimal& b);
    static Decimal Divide(const Decimal& a, const Decimal& b);
    static Decimal Remainder(const Decimal& a, const Decimal& b);
    static std::weak_ordering Compare(const Decimal& a, const Decimal& b);

    constexpr Decimal(uint64_t lo64, uint32_t hi, uint32_t flags) : lo64_(lo64), hi_(hi), flags_(flags) {}
    friend struct DecimalAccess;

    uint64_t lo64_ = 0;  // low and middle 32-bit words of the coefficient
    uint32_t hi_ = 0;
    uint32_t flags_ = 0;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{~uint64_t{0}, ~uint32_t{0}, 0};
inline constexpr Decimal Decimal::MinValue{~uint64_t{0}, ~uint32_t{0}, Decimal::kSignMask};

}  // namespace fox::rt

template <>
struct std::hash<fox::rt::Decimal> {
    size_t operator()(const fox::rt::Decimal& d) const noexcept { return d.Hash(); }
};
