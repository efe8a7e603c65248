/*
 * Gives every tab's goods one entry point, ConstructTabOffer, and keeps the group definitions and
 * the shop that derived constructors work from. Both are shared pointers, so they live at least as
 * long as the constructor.
 */
#pragma once

#include <memory>
#include <utility>

#include "runtime/DateTime.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/records/Shop.h"

namespace fox::shared {

// Builds the goods of one shop tab.
class TabOfferingConstructorBase {
public:
    TabOfferingConstructorBase(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs,
                               std::shared_ptr<Shop> shop)
        : _ShopDefs(std::move(shopDefs)), _Shop(std::move(shop)) {}
    // Virtual because ShopOfferingFactory owns the derived constructors through pointers to this
    // base.
    virtual ~TabOfferingConstructorBase() = default;

    virtual Shop::ItemList ConstructTabOffer(const rt::DateTime& currentTime) = 0;

protected:
    std::shared_ptr<DefsList<ItemShopGroupDef>> _ShopDefs;
    std::shared_ptr<Shop> _Shop;
};

}  // namespace fox::shared
