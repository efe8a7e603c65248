/*
 * Creates the analytics builders that work across battles and keeps them alive. Load gathers the
 * service's dependencies into one set of sources and hands it to the builders, which from then on
 * react to signals by themselves. The list of shared pointers is what holds them, so dropping an
 * entry can end that builder's reporting.
 */
#include "services/analytics/CommonAnalyticsEventDataAggregatorService.h"

#include "services/analytics/AdWatchEvent.h"
#include "services/analytics/BattleKickEvent.h"
#include "services/analytics/CurrencyGainEvent.h"
#include "services/analytics/CurrencySpentEvent.h"
#include "services/analytics/EndSessionStatusEvent.h"
#include "services/analytics/FirstCardsItemDropEvent.h"
#include "services/analytics/IAPEvent.h"
#include "services/analytics/LevelUpEvent.h"
#include "services/analytics/LoadTimeEvent.h"
#include "services/analytics/OfferShownAnalyticEvent.h"
#include "services/analytics/OfferWidgetClickAnalyticEvent.h"
#include "services/analytics/ProgressionStatusEvent.h"
#include "services/analytics/ReconnectEvent.h"
#include "services/analytics/RookieStatusEvent.h"

namespace fox::services::analytics {

// Needs the injected dependencies in place, since it copies them as they are at this moment; one
// filled in later would not reach builders already made.
void CommonAnalyticsEventDataAggregatorService::Load() {
    // Lives only for this call, so a builder has to copy the pointers it needs in its constructor
    // and must not keep a reference to the struct.
    AnalyticsEventSources sources;
    sources.SignalBus = _SignalBus;
    sources.SharedLogic = _SharedLogic;
    sources.EventProvider = _EventProvider;
    sources.GameSessionService = _GameSessionService;
    sources.RequestQueue = _RequestQueue;
    sources.Storage = _Storage;
    sources.ClientContextDataGroup = _ClientContextDataGroup;
    sources.SceneManagerService = _SceneManagerService;
    // Releases the builders of an earlier Load before new ones subscribe; two sets alive together
    // would report the same signal twice.
    _EventsData.clear();
    // Each subscribes as it is made, so the order is the order handlers of one signal run in: the
    // splash's "ОfferShown" before its "OfferWidgetClick".
    _EventsData.push_back(std::make_shared<EndSessionStatusEvent>(sources));
    _EventsData.push_back(std::make_shared<CurrencyGainEvent>(sources));
    _EventsData.push_back(std::make_shared<CurrencySpentEvent>(sources));
    _EventsData.push_back(std::make_shared<FirstCardsItemDropEvent>(sources));
    _EventsData.push_back(std::make_shared<LevelUpEvent>(sources));
    _EventsData.push_back(std::make_shared<ProgressionStatusEvent>(sources));
    _EventsData.push_back(std::make_shared<OfferShownAnalyticEvent>(sources));
    _EventsData.push_back(std::make_shared<OfferWidgetClickAnalyticEvent>(sources));
    _EventsData.push_back(std::make_shared<IAPEvent>(sources));
    _EventsData.push_back(std::make_shared<AdWatchEvent>(sources));
    // Takes the bus alone, unlike its neighbours, which receive the whole set of sources.
    _EventsData.push_back(std::make_shared<LoadTimeEvent>(sources.SignalBus));
    _EventsData.push_back(std::make_shared<BattleKickEvent>(sources));
    _EventsData.push_back(std::make_shared<ReconnectEvent>(sources));
    _EventsData.push_back(std::make_shared<RookieStatusEvent>(sources));
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::CommonAnalyticsEventDataAggregatorService)
