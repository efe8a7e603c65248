#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/modules/case/CaseModule.h"

namespace fox::shared {

// What a case costs now, as the menu charges it and the back-end checks the charge: a double-price
// case at the case module's multiplier, any other at 1, times its currency cost, rounded down. One
// formula for both sides, so that the client's charge and the back-end's price agree to the unit.
struct CasePrice {
    // The multiplier the case is sold at now; an unknown case is std::invalid_argument (CaseModule).
    static float MultiplierOf(CaseModule& module, const ItemCaseDef& def) {
        return def.IsDoublePrice ? module.GetPriceMultiplier(def.Id.ValueOr(std::string())) : 1.0f;
    }
    // floor(multiplier × cost); none when the product is no count (not finite, below 0 or past int32).
    static std::optional<std::int32_t> Of(float multiplier, std::int32_t cost) {
        const float product = multiplier * static_cast<float>(cost);
        if (!std::isfinite(product) || product < 0.0f) return std::nullopt;
        const double floored = std::floor(static_cast<double>(product));
        if (floored > static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(floored);
    }
};

}  // namespace fox::shared
