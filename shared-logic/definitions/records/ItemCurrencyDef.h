/*
 * Declares a Def record that gives an item a price in a named currency, with an optional sale.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemCurrencyDef : public shared::protocol::Def {
    FOX_CLASS(ItemCurrencyDef, "CorvidLib.SharedLogic.ItemCurrencyDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Currency;
    int32_t Cost = 0;
    // SaleType can be null, whereas SalePercent is always a number and starts at 0.
    rt::Nullable<std::string> SaleType;
    float SalePercent = 0.0f;
    FOX_RECORD(ItemCurrencyDef, FOX_KEY(0, Id), FOX_KEY(1, Currency), FOX_KEY(2, Cost), FOX_KEY(3, SaleType),
               FOX_KEY(4, SalePercent))
};

}  // namespace fox::shared
