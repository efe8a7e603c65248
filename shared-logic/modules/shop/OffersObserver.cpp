#include "shared-logic/modules/shop/OffersObserver.h"

namespace fox::shared {

OffersObserver::~OffersObserver() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

void OffersObserver::SubscribeUpdates(const std::shared_ptr<core::SignalBus>& bus) {
    _SignalBus = bus;
    for (const auto& entry : _OfferMap)
        bus->SubscribeDynamic([this](const core::ObjectPtr& signal) { Update(signal); }, *entry.first, this);
}

void OffersObserver::ChooseOffers(const Controllers&) {}

void OffersObserver::Update(const core::ObjectPtr& signal) {
    if (!signal) return;
    auto registered = _OfferMap.find(&signal->GetType());
    if (registered == _OfferMap.end()) return;
    Controllers triggered;
    for (const std::shared_ptr<OfferModelController>& controller : registered->second)
        if (controller->IsTriggered(signal)) triggered.push_back(controller);
    ChooseOffers(triggered);
}

}  // namespace fox::shared
