#include "shared-logic/modules/shop/DailyTabOfferConstructor.h"

#include <algorithm>

#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/modules/shop/ShopModule.h"

namespace fox::shared {

Shop::ItemList DailyTabOfferConstructor::ConstructTabOffer(const rt::DateTime& currentTime) {
    const Shop::TabMap& tabs = _Shop->Tabs();
    const rt::Nullable<Shop::ItemList>* offers = tabs.TryGetValue(ShopTabType::Offers);
    if (!offers || offers->IsNull() || (*offers)->empty()) return NewDailyList(currentTime);
    const std::int64_t now = DateTimeUtils::TotalSeconds(currentTime);
    const bool expired = std::any_of((*offers)->begin(), (*offers)->end(), [now](const auto& item) {
        return item && item->ExpiredTimestamp != item->CreateTimestamp && item->ExpiredTimestamp - now < 0;
    });
    if (expired) return NewDailyList(currentTime);
    // A list of its own with items of its own: sharing the Offers list would let later changes of
    // the offers show under Daily too, until the state is read back, and client and back-end would
    // no longer agree.
    Shop::ItemList copy;
    for (const auto& item : **offers) copy.push_back(item ? std::make_shared<ShopItem>(*item) : nullptr);
    return copy;
}

Shop::ItemList DailyTabOfferConstructor::NewDailyList(const rt::DateTime& currentTime) const {
    Shop::ItemList list;
    if (!_ShopDefs) return list;
    for (const auto& def : *_ShopDefs) {
        if (list.size() >= static_cast<std::size_t>(ShopModule::MAX_ITEM_IN_TAB)) break;
        if (def && def->Tab == "Daily")
            list.push_back(
                std::make_shared<ShopItem>(def->Id, currentTime, SECONDS_IN_DAY, SlotType::Common));
    }
    return list;
}

}  // namespace fox::shared
