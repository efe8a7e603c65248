#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"

namespace fox::menu {

// The offer panel selected one of its items.
struct OfferItemSelectedSignal {
    FOX_STRUCT(OfferItemSelectedSignal, "Menu.Features.Shop.OfferItemSelectedSignal")
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::menu
