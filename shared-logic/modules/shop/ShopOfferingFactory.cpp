/*
 * Makes the constructor of a tab on first request and hands out the same object afterwards, all of
 * them working on the one shop and the definitions the factory was given.
 */
#include "shared-logic/modules/shop/ShopOfferingFactory.h"

#include "shared-logic/modules/shop/ChestsTabOfferContructor.h"
#include "shared-logic/modules/shop/DailyTabOfferConstructor.h"
#include "shared-logic/modules/shop/OfferTabOfferConstructor.h"
#include "shared-logic/modules/shop/ResourceTabOfferConstructor.h"
#include "shared-logic/modules/shop/VerticalChestsTabOfferContructor.h"

namespace fox::shared {

// The factory owns the result: the pointer is valid only while the factory lives, so callers
// should fetch it anew and not store it.
TabOfferingConstructorBase* ShopOfferingFactory::GetConstructor(ShopTabType tabType) {
    auto found = constructors_.find(tabType);
    if (found != constructors_.end()) return found->second.get();
    std::unique_ptr<TabOfferingConstructorBase> made;
    switch (tabType) {
        case ShopTabType::Offers:
            made = std::make_unique<OfferTabOfferConstructor>(_ShopDefs, _Shop, offerDefs_);
            break;
        case ShopTabType::Daily: made = std::make_unique<DailyTabOfferConstructor>(_ShopDefs, _Shop); break;
        case ShopTabType::Chests: made = std::make_unique<ChestsTabOfferContructor>(_ShopDefs, _Shop); break;
        case ShopTabType::VerticalChests:
            made = std::make_unique<VerticalChestsTabOfferContructor>(_ShopDefs, _Shop);
            break;
        case ShopTabType::Resources:
            made = std::make_unique<ResourceTabOfferConstructor>(_ShopDefs, _Shop);
            break;
        // Returns before the map is touched, so no null entry is stored for an unsupported tab.
        default: return nullptr;
    }
    return constructors_.emplace(tabType, std::move(made)).first->second.get();
}

}  // namespace fox::shared
