#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/RatingSignals.h"
#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/match-flow/end/EndGameUnitsState.h"
#include "battle/match-flow/end/EndGameUnitsView.h"
#include "battle/match-flow/end/EndGameUnitsViewsPool.h"
#include "core/contexts/GameContextService.h"
#include "core/di/EngineObjectPtr.h"
#include "match-network/protocol/model/SpawnDataGroup.h"

namespace fox::battle {

// The end-of-match stage: once the win/lose screen closes every unit's model becomes a posed figure
// in the pool, and the MVP and team results screens each put the figures they show on the podium.
class EndGameUnitsService final : public core::GameContextService {
    FOX_CLASS(EndGameUnitsService, "Gameplay.EndGame.EndGameUnitsService", core::GameContextService)
    FOX_DEPENDENCIES(EndGameUnitsService, FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_EndGameUnitsView),
                     FOX_DEPENDENCY(_EndGameUnitsViewsPool))

public:
    void Load() override;
    void Unload() override;

    const DataStateMachine<EndGameUnitsState>& StateMachine() const { return _StateMachine; }
    const std::shared_ptr<EndGameUnitsTopState>& TopState() const { return _EndGameUnitsTopState; }
    const std::shared_ptr<EndGameUnitsTeamState>& TeamState() const { return _EndGameUnitsTeamState; }

    // A unit's model as a figure: no ragdoll, collider or network view, third person, idle pose.
    void PoseUnit(const matchnet::protocol::SpawnDataGroup& group, UnitRootView& root);

private:
    void OnStateChange(const std::shared_ptr<GameUiState>& left, const std::shared_ptr<GameUiState>& entered);
    void CollectUnits();
    void OnRatings(const EndGameRatingsSignal& signal);

    std::shared_ptr<GameUiService> _GameUiService;
    engine::Ref<EndGameUnitsView> _EndGameUnitsView;
    engine::Ref<EndGameUnitsViewsPool> _EndGameUnitsViewsPool;
    DataStateMachine<EndGameUnitsState> _StateMachine;
    std::shared_ptr<EndGameUnitsTopState> _EndGameUnitsTopState;
    std::shared_ptr<EndGameUnitsTeamState> _EndGameUnitsTeamState;
    int uiListener_ = 0;
};

}  // namespace fox::battle
