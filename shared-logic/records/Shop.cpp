/*
 * Edits the shop's lists in place as offers are used, expire or leave the queue. The lists are
 * reached through the header's accessors, which put an empty list where the stored one is null.
 */
#include "shared-logic/records/Shop.h"

#include <algorithm>

namespace fox::shared {

void Shop::ClearOfferCooldown(std::int64_t currentTimestamp) {
    CooldownList& cooldowns = Cooldowns();
    std::erase_if(cooldowns, [currentTimestamp](const std::shared_ptr<OfferCooldown>& cooldown) {
        // The end second itself counts as over: a cooldown of 60 set at 1000 goes at 1060. Null
        // entries stay.
        return cooldown && currentTimestamp >= cooldown->EndCooldownTimestamp;
    });
}

void Shop::SetOfferUsed(const std::string& offerId, std::int64_t currentTimestamp, std::int64_t cooldown,
                        bool bought) {
    // No earlier entry is looked for, so using an offer twice leaves two cooldowns.
    Cooldowns().push_back(std::make_shared<OfferCooldown>(offerId, currentTimestamp + cooldown));
    if (bought) History().push_back(offerId);
}

void Shop::ClearUsedOfferFromQueue() {
    std::erase_if(Queue(), [](const std::shared_ptr<OfferQueueItem>& item) { return item && item->IsUsed; });
}

}  // namespace fox::shared
