#pragma once

#include <memory>
#include <vector>

#include "backend/services/ABTestingService.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsIntegrationService.h"
#include "services/analytics/AppsflyerIntegrationService.h"
#include "services/analytics/FlurryIntegrationService.h"
#include "services/analytics/GameAnalyticsIntegrationService.h"

namespace fox::services::analytics {

// Ties the integrations together: at load each gets the player's A/B group and its dependencies again,
// and every completed store purchase goes to all of them, AppsFlyer, GameAnalytics, Flurry in turn.
// Global, of the back-end list, after the integrations and the A/B testing service.
class AnalyticsService final : public core::CoreContextService {
    FOX_CLASS(AnalyticsService, "FG.Analytics.AnalyticsService", core::CoreContextService)
    FOX_DEPENDENCIES(AnalyticsService, FOX_DEPENDENCY(_ABTestService),
                     FOX_DEPENDENCY(_AppsflyerIntegrationService),
                     FOX_DEPENDENCY(_GameAnalyticsIntegrationService),
                     FOX_DEPENDENCY(_FlurryIntegrationService))
public:
    void Load() override;
    void Unload() override;

    const std::vector<std::shared_ptr<AnalyticsIntegrationService>>& Integrations() const {
        return _Integrations;
    }

private:
    void OnPendingPurchase(const menu::purchases::PendingPurchaseSignal& signal);

    std::shared_ptr<backend::ABTestingService> _ABTestService;
    std::shared_ptr<AppsflyerIntegrationService> _AppsflyerIntegrationService;
    std::shared_ptr<GameAnalyticsIntegrationService> _GameAnalyticsIntegrationService;
    std::shared_ptr<FlurryIntegrationService> _FlurryIntegrationService;
    std::vector<std::shared_ptr<AnalyticsIntegrationService>> _Integrations;
    rt::ScopedSubscription purchases_;  // last: the handler uses the list
};

}  // namespace fox::services::analytics
