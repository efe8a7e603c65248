/*
 * Turns a call of OnLevelUp in an offer trigger into a subscription to LevelUpSharedSignal, sent
 * as an OfferSubscriptionSignal on the bus.
 */
#include "shared-logic/modules/shop/triggers/LevelUpSubs.h"

#include "shared-logic/modules/shop/OfferSubscriptionSignal.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"

namespace fox::shared {

const std::string& LevelUpSubs::Name() const {
    static const std::string name = "OnLevelUp";
    return name;
}

ExpressionValue LevelUpSubs::Evaluate(const std::vector<ExpressionArgument>&, ExpressionOptions) {
    // There is no id to compare, so the check accepts whatever it is given and the argument list
    // is std::nullopt.
    auto always = [](const core::ObjectPtr&, const OfferModelController::Arguments&) { return true; };
    _SignalBus->FireSignal(
        std::make_shared<OfferSubscriptionSignal>(rt::TypeOf<LevelUpSharedSignal>(), always, std::nullopt));
    return {};
}

}  // namespace fox::shared
