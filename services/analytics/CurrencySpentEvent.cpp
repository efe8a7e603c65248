/*
 * Translates a local currency spend signal into the analytics one, adding the player's level, and
 * fires it on the same bus. The constructor subscribes only when there is a bus, so OnSpent uses
 * it untested.
 */
#include "services/analytics/CurrencySpentEvent.h"

#include "menu/rewards/CurrencyExtension.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "ui/signals/MenuSignals.h"

namespace fox::services::analytics {

CurrencySpentEvent::CurrencySpentEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus), _ExperienceModule(sources.Module<shared::ExperienceModule>()) {
    if (_SignalBus) link_ = _SignalBus->Subscribe<&CurrencySpentEvent::OnSpent>(this);
}

CurrencySpentEvent::~CurrencySpentEvent() = default;

void CurrencySpentEvent::OnSpent(const ui::CurrencySpentLocalSignal& signal) {
    auto event = std::make_shared<CurrencySpentEventSignal>();
    event->CurrencyType = menu::CurrencyExtension::ToAnalCurrency(signal.CurrencyType);
    event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    // The cast carries the number over without a range check, so whoever fires the signal must use
    // the values of CurrencySourceSpent.
    event->Source = NameOf(static_cast<CurrencySourceSpent>(signal.Source));
    event->ItemId = signal.ItemId;
    event->UpgradeLvl = signal.UpgradeLvl;
    event->Amount = signal.Amount;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::CurrencySpentEvent)
