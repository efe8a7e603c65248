#pragma once

#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "runtime/Type.h"
#include "shared-logic/modules/shop/OfferModelController.h"

namespace fox::shared {

// Fired by a trigger function while an offer's trigger is evaluated: the offer waits for signals of
// SubsType that pass CheckMethod with Args.
class OfferSubscriptionSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(OfferSubscriptionSignal, "CorvidLib.SharedLogic.Modules.OfferSubscriptionSignal", rt::Object,
              core::ISignal)
public:
    OfferSubscriptionSignal() = default;
    OfferSubscriptionSignal(const rt::Type& subsType, OfferModelController::CheckSignal checkMethod,
                            OfferModelController::Arguments args)
        : SubsType(&subsType), CheckMethod(std::move(checkMethod)), Args(std::move(args)) {}

    const rt::Type* SubsType = nullptr;
    OfferModelController::CheckSignal CheckMethod;
    OfferModelController::Arguments Args;
};

}  // namespace fox::shared
