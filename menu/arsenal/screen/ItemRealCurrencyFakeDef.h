#pragma once

#include <string>
#include <utility>

#include "runtime/Decimal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::menu {

// The price of an item sold for real money, standing in for its currency definition: the store's
// price and currency code of the product.
class ItemRealCurrencyFakeDef final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ItemRealCurrencyFakeDef, "MainMenu.Arsenal.ItemRealCurrencyFakeDef", rt::Object,
              shared::protocol::IData)
public:
    ItemRealCurrencyFakeDef() = default;
    ItemRealCurrencyFakeDef(rt::Decimal price, std::string currencyCode)
        : Price(price), CurrencyCode(std::move(currencyCode)) {}

    rt::Decimal Price;
    std::string CurrencyCode;
};

}  // namespace fox::menu
