#pragma once

#include <string>

namespace fox::menu {

struct CurrencyExtension {
    // The currency parameter of the analytics events: the id without its underscores
    // ("CURRENCY_SOFT" gives "CURRENCYSOFT").
    static std::string ToAnalCurrency(const std::string& currencyId) {
        std::string out;
        out.reserve(currencyId.size());
        for (char c : currencyId)
            if (c != '_') out.push_back(c);
        return out;
    }
};

}  // namespace fox::menu
