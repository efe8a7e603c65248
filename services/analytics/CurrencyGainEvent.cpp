/*
 * Translates a local currency gain signal into the analytics one, adding the player's level, and
 * fires it on the bus it came from. The constructor looks up the experience module once, and
 * OnGain then uses it for the gains that follow.
 */
#include "services/analytics/CurrencyGainEvent.h"

#include "battle/common/signals/RewardSignals.h"
#include "menu/rewards/CurrencyExtension.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"

namespace fox::services::analytics {

CurrencyGainEvent::CurrencyGainEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus), _ExperienceModule(sources.Module<shared::ExperienceModule>()) {
    if (_SignalBus) link_ = _SignalBus->Subscribe<&CurrencyGainEvent::OnGain>(this);
}

CurrencyGainEvent::~CurrencyGainEvent() = default;

void CurrencyGainEvent::OnGain(const battle::rewards::CurrencyGainLocalSignal& signal) {
    auto event = std::make_shared<CurrencyGainEventSignal>();
    event->CurrencyType = menu::CurrencyExtension::ToAnalCurrency(signal.CurrencyType);
    // The level is read when the gain arrives, not at subscription, so it follows the player's
    // progress; without the module it is 0.
    event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    event->Source = NameOf(signal.SourceGain);
    event->ItemId = signal.SourceId;
    event->Amount = signal.Amount;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::CurrencyGainEvent)
