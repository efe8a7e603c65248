#pragma once

#include <cstdint>

namespace fox::S {

// Outcome of a promo code. A new response holds 0, which is no named code.
enum class PromoCodeResponseCode : std::int32_t {
    LIMIT_MAX = 1,
    ALREADY = 2,
    ACTIVATED = 3,
    NO_PROMO = 4,
};

}  // namespace fox::S
