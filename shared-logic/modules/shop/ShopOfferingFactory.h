#pragma once

#include <map>
#include <memory>

#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/modules/shop/TabOfferingConstructorBase.h"
#include "shared-logic/records/Shop.h"
#include "shared-logic/records/ShopTabType.h"

namespace fox::shared {

// Hands out the constructor of a tab's goods, made on first use: Offers, Daily, Chests,
// VerticalChests and Resources have one; the other tabs none.
class ShopOfferingFactory {
public:
    ShopOfferingFactory(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs,
                        std::shared_ptr<DefsList<ItemShopOfferDef>> offerDefs, std::shared_ptr<Shop> shop)
        : _ShopDefs(std::move(shopDefs)), offerDefs_(std::move(offerDefs)), _Shop(std::move(shop)) {}

    // Null for a tab without constructor.
    TabOfferingConstructorBase* GetConstructor(ShopTabType tabType);
    // Made over exactly these definitions and this shop.
    bool Serves(const DefsList<ItemShopGroupDef>* shopDefs, const DefsList<ItemShopOfferDef>* offerDefs,
                const Shop* shop) const {
        return _ShopDefs.get() == shopDefs && offerDefs_.get() == offerDefs && _Shop.get() == shop;
    }

private:
    std::shared_ptr<DefsList<ItemShopGroupDef>> _ShopDefs;
    std::shared_ptr<DefsList<ItemShopOfferDef>> offerDefs_;
    std::shared_ptr<Shop> _Shop;
    std::map<ShopTabType, std::unique_ptr<TabOfferingConstructorBase>> constructors_;
};

}  // namespace fox::shared
