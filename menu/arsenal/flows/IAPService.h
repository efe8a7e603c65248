#pragma once

#include <string>

#include "runtime/Decimal.h"
#include "runtime/Object.h"

namespace fox::menu {

// The store's prices of in-app products, as the arsenal shows a level or an item sold for real
// money.
class IAPService {
    FOX_INTERFACE(IAPService, "IAPService")
public:
    // The store price of the product; a default decimal for an unknown product.
    virtual rt::Decimal GetPrice(const std::string& productId) const = 0;
    // The currency code of the store price ("USD" when the store gives none); empty for an unknown
    // product.
    virtual std::string GetProductCurrencyCode(const std::string& productId) const = 0;
};

}  // namespace fox::menu
