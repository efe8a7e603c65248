#pragma once

#include <memory>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/Type.h"
#include "shared-logic/modules/shop/OfferModelController.h"

namespace fox::shared {

// Turns rules signals into offer candidates: OfferMap holds, per signal class, the offers whose
// triggers wait for it; when such a signal fires, the offers it triggers are handed to ChooseOffers.
class OffersObserver : public rt::Object {
    FOX_CLASS(OffersObserver, "CorvidLib.SharedLogic.Modules.OffersObserver", rt::Object)
public:
    using Controllers = std::vector<std::shared_ptr<OfferModelController>>;
    // Signal classes in the order they were first added; entries are never removed.
    using Map = rt::OrderedMap<const rt::Type*, Controllers>;

    ~OffersObserver() override;

    Map& OfferMap() { return _OfferMap; }

    // Subscribes Update on `bus` for every signal class of OfferMap, in map order.
    void SubscribeUpdates(const std::shared_ptr<core::SignalBus>& bus);

protected:
    // What the observer makes of the triggered offers (the list may be empty); the shop's choosing of
    // offers arrives with the shop's rules.
    virtual void ChooseOffers(const Controllers& offers);

    // The handler of every signal class of OfferMap: the controllers registered for the signal's own
    // run-time class that it triggers, in list order, go to ChooseOffers; a class without an entry
    // does nothing.
    void Update(const core::ObjectPtr& signal);

private:
    Map _OfferMap;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::shared
