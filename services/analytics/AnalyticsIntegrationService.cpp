/*
 * Decides whether an integration may send, from the client configuration and the developer tools'
 * lock, and gives the three hooks empty bodies, so a subclass overrides just those its service
 * needs.
 */
#include "services/analytics/AnalyticsIntegrationService.h"

namespace fox::services::analytics {

bool AnalyticsIntegrationService::AnalyticsEnabled() const {
    const backend::Config* config = _Config.get();
    if (!config || config->UseLocalState) return false;
    if (!_DeveloperService) return false;
    return !_DeveloperService->LockAnalytics();
}

void AnalyticsIntegrationService::SetABGroup(bool) {}

void AnalyticsIntegrationService::IAPEvent(const menu::purchases::PurchaseInfo&) {}

void AnalyticsIntegrationService::SharedLogicDependenciesInjected() {}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::AnalyticsIntegrationService)
