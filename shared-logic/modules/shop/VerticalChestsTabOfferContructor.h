#pragma once

#include <memory>

#include "shared-logic/modules/shop/FixedTabOfferConstructor.h"

namespace fox::shared {

// The VerticalChests tab: the shop groups of tab "VerticalChests".
class VerticalChestsTabOfferContructor : public FixedTabOfferConstructor {
public:
    VerticalChestsTabOfferContructor(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs,
                                     std::shared_ptr<Shop> shop)
        : FixedTabOfferConstructor(std::move(shopDefs), std::move(shop), "VerticalChests") {}
};

}  // namespace fox::shared
