/*
 * Forwards the game's analytics signals to the platform's event analytics under fixed event names.
 * Load starts the analytics session first and then subscribes one handler per signal type, which
 * turns the signal into a dictionary and logs it. The user is at first identified by the device,
 * and a per-update wait replaces that with the games-service user id once sign-in has completed.
 */
#include "services/analytics/FlurryIntegrationService.h"

#include <string>

#include "engine/app/Application.h"
#include "menu/session/StartSessionStatusEventSignal.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "services/analytics/MyMessagingListener.h"

namespace fox::services::analytics {

FlurryIntegrationService::FlurryIntegrationService() = default;
FlurryIntegrationService::~FlurryIntegrationService() = default;

// Subscribes a handler that logs signals of type T under the given name. The handler keeps only a
// view of the name, so the text must outlive the subscription; the string literals passed by Load
// do.
template <class T>
void FlurryIntegrationService::SendAs(std::string_view name) {
    links_ += SubscribeEvent<T>([this, name](const T& event) {
        // Tested for each signal rather than once in Load, so a change of the analytics setting
        // counts from the next signal on.
        if (!AnalyticsEnabled() || !_EventAnalytics) return;
        _EventAnalytics->LogEvent(name, ConvertToDictionary(event));
    });
}

void FlurryIntegrationService::Load() {
    _FlurrySettings = _SettingsGameService ? _SettingsGameService->GetSettings<FlurrySettings>() : nullptr;
    engine::Application& application = engine::Application::Current();
    if (_EventAnalytics) {
        platform::analytics::EventAnalyticsSession session;
        session.crashReporting = true;
        // The SDK's own log lines are for developer builds only.
        session.logging = application.isDebugBuild();
        session.pushMessaging = true;
        session.apiKey = _FlurrySettings ? _FlurrySettings->AndroidKey : std::string();
        _EventAnalytics->StartSession(session);
        // A provisional identity, which lets events be logged before any sign-in;
        // WaitForSocialLogin may overwrite it.
        _EventAnalytics->SetUserId(application.deviceUniqueIdentifier());
        _EventAnalytics->SetVersionName(application.version());
        listener_ = std::make_shared<MyMessagingListener>();
        _EventAnalytics->SetMessagingListener(listener_);
    }
    // Made even when there is no event analytics, in which case the handlers return early. The
    // names are chosen independently of the signal types, as with "VideoWatch" for
    // AdWatchEventSignal, so renaming a type leaves the logged name unchanged.
    SendAs<LevelUpEventSignal>("LevelUp");
    SendAs<ProgressionStatusEventSignal>("Progression_status");
    SendAs<BattleStartEventSignal>("BattleStart");
    SendAs<BattleStartEquipmentEventSignal>("BattleStartEquipment");
    SendAs<BattleEndEventSignal>("BattleEnd");
    SendAs<BattleEndPerformanceEventSignal>("BattleEndPerformance");
    SendAs<BattleEndTeamPerformanceEventSignal>("BattleEndTeamPerformance");
    SendAs<BattleRewardReceivedEventSignal>("RewardReceived");
    SendAs<BattleRookieEndTechEventSignal>("BattleRookieEndTech");
    SendAs<menu::StartSessionStatusEventSignal>("StartSession");
    SendAs<EndSessionStatusEventSignal>("EndSession");
    // The first letter is the Cyrillic capital O (U+041E): the dashboards know the event so.
    SendAs<OfferShownAnalyticSignal>("\u041EfferShown");
    SendAs<CurrencyGainEventSignal>("CurrencyGain");
    SendAs<CurrencySpentEventSignal>("CurrencySpent");
    SendAs<OfferWidgetClickAnalyticSignal>("OfferWidgetClick");
    SendAs<InAppPurchaseEventSignal>("InAppPurchase");
    SendAs<AdWatchEventSignal>("VideoWatch");
    SendAs<TimeToLoadEventSignal>("TimeToLoadMenu");
    SendAs<BattleKickEventSignal>("BattleKick");
    SendAs<ReconnectEventSignal>("ReconnectSuccess");
    SendAs<RookieStatusEventSignal>("RookieStatus");
    // Without a games-service platform there is no sign-in to wait for.
    if (_SocialPlatform && _EventProvider)
        socialWait_ =
            _EventProvider->OnUpdate().Subscribe<&FlurryIntegrationService::WaitForSocialLogin>(this);
}

// Runs on each update until the platform is both authenticated and able to give a user id; an
// empty id means trying again at the next update.
void FlurryIntegrationService::WaitForSocialLogin() {
    if (!_SocialPlatform || !_SocialPlatform->IsAuthenticated()) return;
    const std::string user = _SocialPlatform->LocalUserId();
    if (user.empty()) return;
    if (_EventAnalytics) _EventAnalytics->SetUserId(user);
    // Ends the polling from inside its own handler, so it stays the last step. It is reached
    // without event analytics too, as there is then nothing left to wait for.
    socialWait_.Reset();
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::FlurryIntegrationService)
