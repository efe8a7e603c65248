#pragma once

#include <memory>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::services::analytics {

// The event builders that belong to no one battle: economy, connection, offers, sessions, daily
// progression and a rookie's first minutes. Global, of the back-end list: after the game session
// service and the rules' signal router (the game load it reports is a rules command), before the
// store services and the analytics service (the purchase event is sent before the integrations hear
// of the purchase). The builders live until the app ends.
class CommonAnalyticsEventDataAggregatorService final : public core::CoreContextService {
    FOX_CLASS(CommonAnalyticsEventDataAggregatorService,
              "FG.Analytics.CommonAnalyticsEventDataAggregatorService", core::CoreContextService)
    FOX_DEPENDENCIES(CommonAnalyticsEventDataAggregatorService, FOX_DEPENDENCY(_GameSessionService),
                     FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_Storage),
                     FOX_DEPENDENCY(_ClientContextDataGroup), FOX_DEPENDENCY(_SceneManagerService))
public:
    void Load() override;
    // The builders stay: the app's end ends them.
    void Unload() override {}

    const std::vector<std::shared_ptr<rt::Object>>& EventsData() const { return _EventsData; }

private:
    std::shared_ptr<menu::GameSessionService> _GameSessionService;
    engine::Ref<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<backend::IPlayerIdProvider> _RequestQueue;
    std::shared_ptr<core::IStorage> _Storage;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::shared_ptr<core::SceneManagerService> _SceneManagerService;
    std::vector<std::shared_ptr<rt::Object>> _EventsData;
};

}  // namespace fox::services::analytics
