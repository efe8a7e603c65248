#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/List.h"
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
    using ItemList = rt::List<std::shared_ptr<ShopItem>>;
    using TabMap = rt::Dictionary<ShopTabType, rt::Nullable<ItemList>>;
    using CooldownList = rt::List<std::shared_ptr<OfferCooldown>>;
    using QueueList = rt::List<std::shared_ptr<OfferQueueItem>>;
    using IdList = rt::List<rt::Nullable<std::string>>;

    rt::Nullable<TabMap> ShopTabs = TabMap{};
    rt::Nullable<CooldownList> OfferCooldowns = CooldownList{};
    rt::Nullable<QueueList> OffersQueue = QueueList{};
    rt::Nullable<IdList> UsedOfferHistory = IdList{};

    // Removes every cooldown that has ended by `currentTimestamp` (unix seconds).
    void ClearOfferCooldown(std::int64_t currentTimestamp);
    // Starts the offer's cooldown at `currentTimestamp`; a bought offer also goes into the history.
    void SetOfferUsed(const std::string& offerId, std::int64_t currentTimestamp, std::int64_t cooldown,
                      bool bought);
    // Removes the queued offers that have been put on the tab.
    void ClearUsedOfferFromQueue();

    // The lists, made empty where a stored shop holds none.
    TabMap& Tabs() { return ShopTabs.IsNull() ? ShopTabs.Emplace() : *ShopTabs; }
    CooldownList& Cooldowns() { return OfferCooldowns.IsNull() ? OfferCooldowns.Emplace() : *OfferCooldowns; }
    QueueList& Queue() { return OffersQueue.IsNull() ? OffersQueue.Emplace() : *OffersQueue; }
    IdList& History() { return UsedOfferHistory.IsNull() ? UsedOfferHistory.Emplace() : *UsedOfferHistory; }

    FOX_RECORD(Shop, FOX_KEY(0, ShopTabs), FOX_KEY(1, OfferCooldowns), FOX_KEY(2, OffersQueue),
               FOX_KEY(3, UsedOfferHistory))
};

}  // namespace fox::shared
