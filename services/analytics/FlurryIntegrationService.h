#pragma once

#include <memory>
#include <string_view>

#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "platform/analytics/EventFields.h"
#include "platform/analytics/IEventAnalytics.h"
#include "platform/social/ISocialPlatform.h"
#include "runtime/Culture.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsIntegrationService.h"
#include "services/analytics/AnalyticsSettings.h"

namespace fox::services::analytics {

class MyMessagingListener;

// The event analytics service: 21 event records, each sent under its event name with its parameter
// map. Events name the device until the games-service sign-in completes, then the signed-in user.
class FlurryIntegrationService final : public AnalyticsIntegrationService {
    FOX_CLASS(FlurryIntegrationService, "FG.Analytics.Integrations.FlurryIntegrationService",
              AnalyticsIntegrationService)
    FOX_DEPENDENCIES(FlurryIntegrationService, FOX_DEPENDENCY(_EventProvider),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_EventAnalytics),
                     FOX_DEPENDENCY(_SocialPlatform))
public:
    FlurryIntegrationService();
    ~FlurryIntegrationService() override;

    // The record's parameter map in the device's current culture.
    template <class T>
    static platform::analytics::EventParameters ConvertToDictionary(const T& event) {
        return platform::analytics::ParametersOf(event, rt::Culture::Current());
    }

    void Load() override;
    // Nothing to undo: the SDK keeps its session, the subscriptions go with the service.
    void Unload() override {}

private:
    template <class T>
    void SendAs(std::string_view name);
    void WaitForSocialLogin();

    engine::Ref<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<platform::analytics::IEventAnalytics> _EventAnalytics;
    std::shared_ptr<platform::ISocialPlatform> _SocialPlatform;
    std::shared_ptr<FlurrySettings> _FlurrySettings;
    std::shared_ptr<MyMessagingListener> listener_;
    rt::ScopedSubscriptions links_;      // after what the handlers use
    rt::ScopedSubscription socialWait_;  // the sign-in wait, once a frame until it ends
};

}  // namespace fox::services::analytics
