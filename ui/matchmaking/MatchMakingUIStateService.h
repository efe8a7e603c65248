/*
 * Declares the service that owns the matchmaking screen's timer, signal listeners and
 * subscriptions. Load creates them from the dependencies and Unload stops them, while match
 * signals in between fan out through the private handlers to the listener list. The order of the
 * fields matters, because it sets the order of destruction.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/MatchMakingContextService.h"
#include "core/contexts/SignalListenerController.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/matchmaking/MatchMakingPanels.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/timers/TimerController.h"

namespace fox::ui {

// The matchmaking screen: searching from its load (timer, teams, map), loading the game from its
// unload until the battle scene replaces the matchmaking scene.
class MatchMakingUIStateService final : public core::MatchMakingContextService {
    FOX_CLASS(MatchMakingUIStateService, "MatchMakingUIStateService", core::MatchMakingContextService)
    FOX_DEPENDENCIES(MatchMakingUIStateService, FOX_DEPENDENCY(_ConnectionSettings),
                     FOX_DEPENDENCY(_MakingUiPanelsService), FOX_DEPENDENCY(_CoroutineExecutor),
                     FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_SceneTypeAccordingMap),
                     FOX_DEPENDENCY(_ItemConfigsService))

public:
    ~MatchMakingUIStateService() override;

    // Appends to the listener list, so a repeated call needs an Unload in between. Throws
    // std::logic_error when the panels service is null.
    void Load() override;
    // Tolerates a missing panels service, timer or listeners, so it can run without a completed
    // Load.
    void Unload() override;

    // Empty before Load and after Unload; the service keeps ownership, so pointers taken from it
    // end with Unload.
    const std::vector<std::unique_ptr<core::SignalListenerController>>& Listeners() const {
        return _Listeners;
    }

private:
    void OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal);
    void OnMatchData(const matchnet::MatchDataUpdatedSignal& signal);
    void DisposeListeners();

    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<MatchMakingUIPanelsService> _MakingUiPanelsService;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<backend::IPlayerIdProvider> _RequestQueue;
    // May be null; the teams controller then receives a null inventory.
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SceneTypeAccordingMap> _SceneTypeAccordingMap;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    engine::Ref<MatchMakingSearchPanel> _SearchPanel;
    engine::Ref<MatchMakingPanel> _BattlePanelLoading;
    // Declared after the services, so it is destroyed before this object's references to them are
    // released.
    std::vector<std::unique_ptr<core::SignalListenerController>> _Listeners;
    std::unique_ptr<TimerController> _TimerController;
    // Declared last and so destroyed first: the subscriptions to this object's handlers end before
    // the fields above go away.
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::ui
