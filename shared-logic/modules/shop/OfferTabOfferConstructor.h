#pragma once

#include <memory>
#include <utility>

#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/modules/shop/TabOfferingConstructorBase.h"

namespace fox::shared {

// The Offers tab: drops expired offers (their cooldown counts from the expiry) and puts the most
// recently queued offer of every slot group not yet on the tab; the others stay queued.
class OfferTabOfferConstructor : public TabOfferingConstructorBase {
public:
    OfferTabOfferConstructor(std::shared_ptr<DefsList<ItemShopGroupDef>> shopDefs, std::shared_ptr<Shop> shop,
                             std::shared_ptr<DefsList<ItemShopOfferDef>> offerDefs)
        : TabOfferingConstructorBase(std::move(shopDefs), std::move(shop)),
          offerDefs_(std::move(offerDefs)) {}

    Shop::ItemList ConstructTabOffer(const rt::DateTime& currentTime) override;

private:
    std::shared_ptr<DefsList<ItemShopOfferDef>> offerDefs_;
};

}  // namespace fox::shared
