/*
 * Rebuilds the Offers tab by carrying over its running items, then filling groups not yet shown
 * from the queue. The call also changes the shop: expired offers are passed to SetOfferUsed and
 * the queue entries taken are marked used, so it is no plain query.
 */
#include "shared-logic/modules/shop/OfferTabOfferConstructor.h"

#include <algorithm>
#include <stdexcept>

#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/modules/shop/ShopModule.h"

namespace fox::shared {

Shop::ItemList OfferTabOfferConstructor::ConstructTabOffer(const rt::DateTime& currentTime) {
    const rt::Nullable<Shop::ItemList>* current = _Shop->Tabs().TryGetValue(ShopTabType::Offers);
    const std::int64_t now = DateTimeUtils::TotalSeconds(currentTime);

    // The unexpired offers of the tab, in order (the cooldowns change meanwhile, the tab does not).
    Shop::ItemList list;
    if (current && !current->IsNull()) {
        list.reserve((*current)->size() + 1);
        for (const auto& item : **current) {
            // The expiry second itself counts as expired: an item ending at 1000 stays at 999 and
            // goes at 1000.
            if (item && now >= item->ExpiredTimestamp) {
                const std::string id = item->ItemId.ValueOr(std::string());
                _Shop->SetOfferUsed(id, item->ExpiredTimestamp,
                                    ShopModule::FindOffer(offerDefs_.get(), id).Cooldown, false);
                continue;
            }
            list.push_back(item);
        }
    }

    Shop::QueueList& queue = _Shop->Queue();
    // Walked from the back, so of two entries of one group the later in the queue is shown and the
    // other stays unmarked.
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
    // Called after the walk, so the queue is not altered under its iterators.
    _Shop->ClearUsedOfferFromQueue();
    return list;
}

}  // namespace fox::shared
