/*
 * Reports connection errors to analytics: the constructor subscribes OnError on the signal bus,
 * and OnError fires a BattleKick signal back on that same bus with the error as text.
 */
#include "services/analytics/BattleKickEvent.h"

#include <string>

#include "core/scenes/ConnectionErrorSignal.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

namespace {

std::string KickReasonName(core::ErrorType error) {
    switch (error) {
        case core::ErrorType::None: return "None";
        case core::ErrorType::MaxSceneLoadingTime: return "MaxSceneLoadingTime";
        case core::ErrorType::MaxMMWaitTime: return "MaxMMWaitTime";
        case core::ErrorType::PhotonError: return "PhotonError";
    }
    // An error with no case above goes out as its number, so an unlisted value 42 is reported as
    // "42".
    return std::to_string(static_cast<std::int32_t>(error));
}

}  // namespace

BattleKickEvent::BattleKickEvent(const AnalyticsEventSources& sources) : _SignalBus(sources.SignalBus) {
    if (_SignalBus) link_ = _SignalBus->Subscribe<&BattleKickEvent::OnError>(this);
}

BattleKickEvent::~BattleKickEvent() = default;

void BattleKickEvent::OnError(const core::ConnectionErrorSignal& signal) {
    // The bus needs no test here, because only a subscription made on a non-null bus leads to this
    // handler.
    _SignalBus->FireSignal(BattleKickEventSignal{KickReasonName(signal.ConnectionError)});
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::BattleKickEvent)
