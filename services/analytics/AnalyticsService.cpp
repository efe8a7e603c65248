/*
 * Gathers the injected integrations into one list, prepares each at load and forwards pending
 * purchases from the signal bus to them. Load fills the list and makes the subscription; Unload
 * ends the subscription and leaves the list in place.
 */
#include "services/analytics/AnalyticsService.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"

namespace fox::services::analytics {

void AnalyticsService::Load() {
    // Emptied first, so a second Load doesn't list an integration twice and report each purchase
    // to it twice.
    _Integrations.clear();
    for (const std::shared_ptr<AnalyticsIntegrationService>& integration :
         {std::static_pointer_cast<AnalyticsIntegrationService>(_AppsflyerIntegrationService),
          std::static_pointer_cast<AnalyticsIntegrationService>(_GameAnalyticsIntegrationService),
          std::static_pointer_cast<AnalyticsIntegrationService>(_FlurryIntegrationService)})
        if (integration) _Integrations.push_back(integration);
    // Without an A/B testing service the player counts as outside the experiment.
    const bool experiment = _ABTestService && _ABTestService->IsInExperimentGroup();
    const std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    for (const std::shared_ptr<AnalyticsIntegrationService>& integration : _Integrations) {
        integration->SetABGroup(experiment);
        if (container) container->BuildUp(integration->GetType(), *integration);
        // Comes last, so an override can count on the group having been passed and, given a
        // container, on BuildUp having run.
        integration->SharedLogicDependenciesInjected();
    }
    if (_SignalBus)
        purchases_ = _SignalBus->Subscribe<menu::purchases::PendingPurchaseSignal,
                                           &AnalyticsService::OnPendingPurchase>(this);
}

void AnalyticsService::Unload() {
    purchases_.Reset();
}

void AnalyticsService::OnPendingPurchase(const menu::purchases::PendingPurchaseSignal& signal) {
    core::ConsoleLog::Log("log purchase to analytics " + signal.PurchaseInfo.ProductId);
    for (const std::shared_ptr<AnalyticsIntegrationService>& integration : _Integrations)
        integration->IAPEvent(signal.PurchaseInfo);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::AnalyticsService)
