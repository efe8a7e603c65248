#pragma once

#include <memory>

#include "shared-logic/modules/shop/FixedTabOfferConstructor.h"

namespace fox::shared {

// The Resources tab: the shop groups of tab "Resources".
class ResourceTabOfferConstructor : public FixedTabOfferConstructor {
public:
    ResourceTabOfferConstructor(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs,
                                std::shared_ptr<Shop> shop)
        : FixedTabOfferConstructor(std::move(shopDefs), std::move(shop), "Resources") {}
};

}  // namespace fox::shared
