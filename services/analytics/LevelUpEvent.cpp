/*
 * Republishes each menu LevelUpSignal as a LevelUpEventSignal on the same bus, adding the player's
 * id to the level reached.
 */
#include "services/analytics/LevelUpEvent.h"

#include "menu/goals/ExperienceSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

LevelUpEvent::LevelUpEvent(const AnalyticsEventSources& sources)
    : _signalBus(sources.SignalBus), _requestQueue(sources.RequestQueue) {
    if (_signalBus) link_ = _signalBus->Subscribe<&LevelUpEvent::OnLevelUp>(this);
}

LevelUpEvent::~LevelUpEvent() = default;

void LevelUpEvent::OnLevelUp(const menu::LevelUpSignal& signal) {
    auto event = std::make_shared<LevelUpEventSignal>();
    // Read at each level-up, not at construction. Without a provider this is the empty Guid's
    // text, not null.
    event->PlayerId = (_requestQueue ? _requestQueue->PlayerId() : rt::Guid::Empty()).ToString();
    event->Level = signal.Level;
    _signalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::LevelUpEvent)
