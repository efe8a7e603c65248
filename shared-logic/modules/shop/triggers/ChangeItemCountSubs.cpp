/*
 * Turns a call of OnItemCountChanged in an offer trigger into a subscription request. Evaluate
 * reads the item id and fires an OfferSubscriptionSignal with the signal type to wait for, a
 * check, and the id as its single argument.
 */
#include "shared-logic/modules/shop/triggers/ChangeItemCountSubs.h"

#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/modules/shop/OfferSubscriptionSignal.h"
#include "shared-logic/modules/shop/triggers/TextArgument.h"

namespace fox::shared {

const std::string& ChangeItemCountSubs::Name() const {
    static const std::string name = "OnItemCountChanged";
    return name;
}

ExpressionValue ChangeItemCountSubs::Evaluate(const std::vector<ExpressionArgument>& parameters,
                                              ExpressionOptions) {
    // Read before anything is fired: a missing or non-text argument throws here, and no
    // subscription goes out.
    std::string id = TextArgument(*this, parameters);
    auto check = [](const core::ObjectPtr& signal, const OfferModelController::Arguments& args) {
        // The observer hands over signals of exactly this class: no cast to search the hierarchy.
        const auto* event = signal && &signal->GetType() == &rt::TypeOf<ItemCountChangedSignal>()
                                ? static_cast<const ItemCountChangedSignal*>(signal.get())
                                : dynamic_cast<const ItemCountChangedSignal*>(signal.get());
        // The check captures nothing and takes the id from its arguments. With "gold" as first
        // argument, only a signal whose ItemId is "gold" passes; a null ItemId or empty arguments
        // give false.
        return event && args && !args->empty() && !event->ItemId.IsNull() && *event->ItemId == args->front();
    };
    _SignalBus->FireSignal(std::make_shared<OfferSubscriptionSignal>(
        rt::TypeOf<ItemCountChangedSignal>(), check, std::vector<std::string>{std::move(id)}));
    return {};
}

}  // namespace fox::shared
