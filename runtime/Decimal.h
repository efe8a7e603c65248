// placeholder until the runtime type lands
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fox::rt {

// Only what the codec's tests need: an unscaled 64-bit value with a scale.
class Decimal {
public:
    Decimal() = default;
    static Decimal Parse(std::string_view s) {
        Decimal d;
        size_t i = 0;
        bool neg = !s.empty() && s[0] == '-';
        if (neg) ++i;
        bool digits = false, point = false;
        for (; i < s.size(); ++i) {
            char c = s[i];
            if (c == '.' && !point) {
                point = true;
            } else if (c >= '0' && c <= '9') {
                d.unscaled_ = d.unscaled_ * 10 + (c - '0');
                digits = true;
                if (point) ++d.scale_;
            } else {
                throw std::invalid_argument("Input string was not in a correct format.");
            }
        }
        if (!digits) throw std::invalid_argument("Input string was not in a correct format.");
        if (neg) d.unscaled_ = -d.unscaled_;
        return d;
    }
    std::string ToString() const {
        std::string digits = std::to_string(unscaled_ < 0 ? -unscaled_ : unscaled_);
        if (scale_ > 0) {
            if (digits.size() <= static_cast<size_t>(scale_)) digits.insert(0, scale_ + 1 - digits.size(), '0');
            digits.insert(digits.size() - scale_, ".");
        }
        return unscaled_ < 0 ? "-" + digits : digits;
    }
    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    std::int64_t unscaled_ = 0;
    int scale_ = 0;
};

}  // namespace fox::rt
