#include "shared-logic/modules/shop/OfferTabOfferConstructor.h"

#include <algorithm>
#include <stdexcept>

#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/modules/shop/ShopModule.h"

namespace fox::shared {

Shop::ItemList OfferTabOfferConstructor::ConstructTabOffer(const rt::DateTime& currentTime) {
    const rt::Nullable<Shop::ItemList>* current = _Shop->Tabs().TryGetValue(ShopTabType::Offers);
    Shop::ItemList list = current && !current->IsNull() ? **current : Shop::ItemList{};
    const std::int64_t now = DateTimeUtils::TotalSeconds(currentTime);

    Shop::ItemList kept;
    for (const auto& item : list) {
        if (item && now >= item->ExpiredTimestamp) {
            const std::string id = item->ItemId.ValueOr(std::string());
            _Shop->SetOfferUsed(id, item->ExpiredTimestamp,
                                ShopModule::FindOffer(offerDefs_.get(), id).Cooldown, false);
            continue;
        }
        kept.push_back(item);
    }
    list = std::move(kept);

    Shop::QueueList& queue = _Shop->Queue();
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        OfferQueueItem* queued = it->get();
        if (!queued) continue;
        const bool groupShown = std::any_of(list.begin(), list.end(), [queued](const auto& item) {
            return item && item->SlotType == queued->Group;
        });
        if (groupShown) continue;
        list.push_back(
            std::make_shared<ShopItem>(queued->OfferId, currentTime, queued->Lifetime, queued->Group));
        queued->IsUsed = true;
    }
    _Shop->ClearUsedOfferFromQueue();
    return list;
}

}  // namespace fox::shared
