/*
 * Answers each splash offer signal with an OfferShownAnalyticSignal on the same bus, adding the
 * player's current level to the offer id and the outcome.
 */
#include "services/analytics/OfferShownAnalyticEvent.h"

#include "menu/shop/ShopSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"

namespace fox::services::analytics {

OfferShownAnalyticEvent::OfferShownAnalyticEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus), _ExperienceModule(sources.Module<shared::ExperienceModule>()) {
    if (_SignalBus) link_ = _SignalBus->Subscribe<&OfferShownAnalyticEvent::OnSplashShown>(this);
}

OfferShownAnalyticEvent::~OfferShownAnalyticEvent() = default;

void OfferShownAnalyticEvent::OnSplashShown(const menu::SplashOfferShownSignal& signal) {
    auto event = std::make_shared<OfferShownAnalyticSignal>();
    event->OfferId = signal.OfferId;
    // Read when the splash ends, so it is the level at that moment; 0 without the module.
    event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    // Only Buy is told apart; whatever other action the signal carries is reported as "Close".
    event->OfferResult = signal.ResultAction == menu::SplashOfferAction::Buy ? "Buy" : "Close";
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::OfferShownAnalyticEvent)
