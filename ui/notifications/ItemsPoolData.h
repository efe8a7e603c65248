#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "shared-logic/data/Item.h"

namespace fox::ui::GlobalNotification {

// How many of an item a case cell may give.
struct MinMaxCountContainer {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    friend bool operator==(const MinMaxCountContainer&, const MinMaxCountContainer&) = default;
};

// What a case preview shows: its price, its contents and its look.
class ItemsPoolData final : public rt::Object {
    FOX_CLASS(ItemsPoolData, "Menu.Features.Cases.ItemsPoolData", rt::Object)
public:
    float Amount = 0.0f;
    rt::OrderedMap<std::string, MinMaxCountContainer> TargetItemNames;
    rt::Nullable<std::string> CaseVisualName;
    rt::Nullable<std::string> Currency;
    bool IsNotEnoughCurrency = false;
    rt::Nullable<std::string> CurrencyIconPath;
    std::int32_t RewardsQuantity = 0;

    // The contents as one text, equal for equal contents: "[id: min-max, ...]" in map order.
    std::string TargetItemNamesText() const;
};

// The item a buy confirmation offers.
struct ItemContainer {
    std::shared_ptr<shared::protocol::Item> Item;
    std::int32_t Price = 0;
    std::int32_t Count = 0;
};

}  // namespace fox::ui::GlobalNotification
