#pragma once

#include <memory>

#include "shared-logic/modules/shop/FixedTabOfferConstructor.h"

namespace fox::shared {

// The Chests tab: the shop groups of tab "Chests".
class ChestsTabOfferContructor : public FixedTabOfferConstructor {
public:
    ChestsTabOfferContructor(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs, std::shared_ptr<Shop> shop)
        : FixedTabOfferConstructor(std::move(shopDefs), std::move(shop), "Chests") {}
};

}  // namespace fox::shared
