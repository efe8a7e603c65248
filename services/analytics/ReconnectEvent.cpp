/*
 * Answers each completed reconnection on the bus with an analytics signal on the same bus.
 */
#include "services/analytics/ReconnectEvent.h"

#include "match-network/connection/ReconnectSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

ReconnectEvent::ReconnectEvent(const AnalyticsEventSources& sources) : _Sources(sources) {
    if (_Sources.SignalBus) link_ = _Sources.SignalBus->Subscribe<&ReconnectEvent::OnReconnected>(this);
}

ReconnectEvent::~ReconnectEvent() = default;

void ReconnectEvent::OnReconnected(const matchnet::ReconnectCompleteSignal& /*signal*/) {
    // The bus needs no check here, since the subscription exists only if there was one.
    _Sources.SignalBus->FireSignal(ReconnectEventSignal{_Sources.UIStateHistory()});
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::ReconnectEvent)
