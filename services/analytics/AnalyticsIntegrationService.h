#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "backend/config/Config.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "menu/purchases/PurchaseSignals.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/IAnalyticsLock.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::services::analytics {

// The base of the integrations, one per outside analytics service: each subscribes the event records
// its service takes in Load and hands them to its SDK while AnalyticsEnabled holds, which it reads at
// every event. Global, of the back-end list.
class AnalyticsIntegrationService : public core::CoreContextService {
    FOX_CLASS(AnalyticsIntegrationService, "FG.Analytics.Integrations.AnalyticsIntegrationService",
              core::CoreContextService)
    FOX_DEPENDENCIES(AnalyticsIntegrationService, FOX_PROTECTED_DEPENDENCY(_DeveloperService),
                     FOX_PROTECTED_DEPENDENCY(_SharedLogic), FOX_PROTECTED_DEPENDENCY(_Config))
public:
    // False on a local profile without the back-end (or without a client configuration), false
    // without the developer tools' lock service, else the lock's negation.
    bool AnalyticsEnabled() const;

    virtual void SetABGroup(bool inTestGroup);
    virtual void IAPEvent(const menu::purchases::PurchaseInfo& purchaseInfo);
    virtual void SharedLogicDependenciesInjected();
    void Load() override = 0;
    void Unload() override = 0;

protected:
    AnalyticsIntegrationService() = default;

    // Subscribes `handler(const T&)` to the event record T, a class record (fired as a shared pointer;
    // a null one is dropped) or a value record.
    template <class T, class Handler>
    rt::ScopedSubscription SubscribeEvent(Handler handler) {
        if constexpr (std::is_base_of_v<rt::Object, T>) {
            return _SignalBus->SubscribeScoped<T>(
                [handler = std::move(handler)](const std::shared_ptr<T>& event) {
                    if (event) handler(*event);
                },
                this);
        } else {
            return _SignalBus->SubscribeScoped<T>(
                [handler = std::move(handler)](const T& event) { handler(event); }, this);
        }
    }

    std::shared_ptr<IAnalyticsLock> _DeveloperService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    engine::Ref<backend::Config> _Config;
};

}  // namespace fox::services::analytics
