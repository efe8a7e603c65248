#pragma once

#include "shared-logic/modules/shop/TabOfferingConstructorBase.h"

namespace fox::shared {

// The Daily tab: a fresh day's goods when the Offers list is empty or holds an expired timed item,
// else a copy of the Offers list.
class DailyTabOfferConstructor : public TabOfferingConstructorBase {
public:
    static constexpr int SECONDS_IN_DAY = 86400;

    using TabOfferingConstructorBase::TabOfferingConstructorBase;

    Shop::ItemList ConstructTabOffer(const rt::DateTime& currentTime) override;

private:
    Shop::ItemList NewDailyList(const rt::DateTime& currentTime) const;
};

}  // namespace fox::shared
