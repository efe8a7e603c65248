/*
 * Fills the tab in one pass over the shop definitions, making new items on each call; without
 * definitions the tab is empty.
 */
#include "shared-logic/modules/shop/FixedTabOfferConstructor.h"

namespace fox::shared {

Shop::ItemList FixedTabOfferConstructor::ConstructTabOffer(const rt::DateTime& currentTime) {
    Shop::ItemList list;
    if (!_ShopDefs) return list;
    for (const auto& def : *_ShopDefs)
        if (def && def->Tab == tabName_)
            list.push_back(std::make_shared<ShopItem>(def->Id, currentTime, 0, SlotType::Common));
    return list;
}

}  // namespace fox::shared
