/*
 * Measures the load time once per object: the first LoadingScreenHideSignal is answered with a
 * TimeToLoadEventSignal.
 */
#include "services/analytics/LoadTimeEvent.h"

#include "core/scenes/LoadingScreenHideSignal.h"
#include "engine/time/Time.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

LoadTimeEvent::LoadTimeEvent(std::shared_ptr<core::SignalBus> signalBus) : _SignalBus(std::move(signalBus)) {
    if (_SignalBus) link_ = _SignalBus->Subscribe<&LoadTimeEvent::OnHide>(this);
}

void LoadTimeEvent::OnHide(const core::LoadingScreenHideSignal&) {
    auto event = std::make_shared<TimeToLoadEventSignal>();
    event->Time = engine::Time::realtimeSinceStartup();
    // Unsubscribed before firing, so another hide signal raised while the event is being handled
    // cannot send it twice.
    link_.Reset();
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::LoadTimeEvent)
