#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"

namespace fox::shared {

// The offers the observer chose, one per offer group, for the shop to queue.
class ConstructOfferSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ConstructOfferSignal, "CorvidLib.SharedLogic.Modules.ConstructOfferSignal", rt::Object,
              core::ISignal)
public:
    ConstructOfferSignal() = default;
    explicit ConstructOfferSignal(std::vector<std::shared_ptr<ItemShopOfferDef>> offerDefs)
        : OfferDefs(std::move(offerDefs)) {}

    std::vector<std::shared_ptr<ItemShopOfferDef>> OfferDefs;
};

}  // namespace fox::shared
