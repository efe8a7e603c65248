#pragma once

#include <string>

#include "shared-logic/modules/shop/TabOfferingConstructorBase.h"

namespace fox::shared {

// A tab that shows every shop group of its tab name, in definition order, without time limit; the
// previous list is not consulted.
class FixedTabOfferConstructor : public TabOfferingConstructorBase {
public:
    FixedTabOfferConstructor(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs, std::shared_ptr<Shop> shop,
                             std::string tabName)
        : TabOfferingConstructorBase(std::move(shopDefs), std::move(shop)), tabName_(std::move(tabName)) {}

    Shop::ItemList ConstructTabOffer(const rt::DateTime& currentTime) override;

private:
    std::string tabName_;
};

}  // namespace fox::shared
