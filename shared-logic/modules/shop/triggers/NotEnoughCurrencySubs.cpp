/*
 * Lets an offer trigger wait for a shortage of one currency. Evaluate takes the currency id from
 * the first argument and fires an OfferSubscriptionSignal that pairs the shortage signal's type
 * with a check and that id.
 */
#include "shared-logic/modules/shop/triggers/NotEnoughCurrencySubs.h"

#include "shared-logic/modules/shop/OfferSubscriptionSignal.h"
#include "shared-logic/modules/shop/triggers/TextArgument.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"

namespace fox::shared {

const std::string& NotEnoughCurrencySubs::Name() const {
    static const std::string name = "OnNotEnoughCurrency";
    return name;
}

ExpressionValue NotEnoughCurrencySubs::Evaluate(const std::vector<ExpressionArgument>& parameters,
                                                ExpressionOptions) {
    // Must succeed before the signal is built: TextArgument throws on a missing or non-text
    // argument, which leaves the offer unregistered for this event.
    std::string id = TextArgument(*this, parameters);
    auto check = [](const core::ObjectPtr& signal, const OfferModelController::Arguments& args) {
        // The observer hands over signals of exactly this class: no cast to search the hierarchy.
        const auto* event = signal && &signal->GetType() == &rt::TypeOf<NotEnoughCurrencySharedLogicSignal>()
                                ? static_cast<const NotEnoughCurrencySharedLogicSignal*>(signal.get())
                                : dynamic_cast<const NotEnoughCurrencySharedLogicSignal*>(signal.get());
        // The order matters: the event, the arguments and the CurrencyId are each tested before
        // they are dereferenced. A shortage of "gems" passes for the argument "gems" and fails for
        // "gold".
        return event && args && !args->empty() && !event->CurrencyId.IsNull() &&
               *event->CurrencyId == args->front();
    };
    _SignalBus->FireSignal(std::make_shared<OfferSubscriptionSignal>(
        rt::TypeOf<NotEnoughCurrencySharedLogicSignal>(), check, std::vector<std::string>{std::move(id)}));
    return {};
}

}  // namespace fox::shared
