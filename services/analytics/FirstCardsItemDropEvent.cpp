/*
 * Passes the inventory module's first card drop on to the bus as an analytics signal, with the
 * item, the level and the session id. The constructor reads the session id and subscribes; OnDrop
 * does the rest.
 */
#include "services/analytics/FirstCardsItemDropEvent.h"

#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"

namespace fox::services::analytics {

FirstCardsItemDropEvent::FirstCardsItemDropEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus),
      _ExperienceModule(sources.Module<shared::ExperienceModule>()),
      _InventoryModule(sources.Module<shared::InventoryModule>()) {
    if (sources.GameSessionService) _GameSessionId = sources.GameSessionService->SessionGuid().ToString();
    // The source is an event owned by the inventory module, which can itself be null, so both are
    // tested. The handler captures this, so the link must not outlive the object.
    if (_InventoryModule && _InventoryModule->FirstCardItemDrop)
        link_ = _InventoryModule->FirstCardItemDrop->SubscribeScoped(
            [this](const std::string& itemId) { OnDrop(itemId); });
}

FirstCardsItemDropEvent::~FirstCardsItemDropEvent() = default;

void FirstCardsItemDropEvent::OnDrop(const std::string& itemId) {
    _ItemId = itemId;
    _PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    // The subscription does not depend on the bus, so it is tested here, after the fields have
    // been updated.
    if (!_SignalBus) return;
    auto event = std::make_shared<FirstCardsItemDropEventSignal>();
    event->GameSessionId = _GameSessionId;
    event->ItemId = _ItemId;
    event->PlayerLevel = _PlayerLevel;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::FirstCardsItemDropEvent)
