#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/OfferCooldown.h"
#include "shared-logic/records/OfferQueueItem.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/records/ShopTabType.h"

namespace fox::shared {

// The shop: items per tab, offer cooldowns, the offer queue and the ids of bought offers.
class Shop : public rt::Object {
    FOX_CLASS(Shop, "CorvidLib.SharedLogic.Modules.Shop", rt::Object)
public:
    using ItemList = std::vector<std::shared_ptr<ShopItem>>;
    using TabMap = rt::Dictionary<ShopTabType, rt::Nullable<ItemList>>;
    using CooldownList = std::vector<std::shared_ptr<OfferCooldown>>;
    using QueueList = std::vector<std::shared_ptr<OfferQueueItem>>;
    using IdList = std::vector<rt::Nullable<std::string>>;

    rt::Nullable<TabMap> ShopTabs = TabMap{};
    rt::Nullable<CooldownList> OfferCooldowns = CooldownList{};
    rt::Nullable<QueueList> OffersQueue = QueueList{};
    rt::Nullable<IdList> UsedOfferHistory = IdList{};
    FOX_RECORD(Shop, FOX_KEY(0, ShopTabs), FOX_KEY(1, OfferCooldowns), FOX_KEY(2, OffersQueue),
               FOX_KEY(3, UsedOfferHistory))
};

}  // namespace fox::shared
