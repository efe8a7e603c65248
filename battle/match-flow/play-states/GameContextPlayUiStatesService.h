#pragma once

#include <memory>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/match-flow/play-states/GameStates.h"
#include "core/contexts/GameContextService.h"
#include "match-network/state/GameContextServerStateService.h"

namespace fox::battle {

// Which panel set the local player sees while the match runs: waiting, live, dead, spawning or
// choosing equipment. Only signals move it; after the end of the match nothing does.
class GameContextPlayUiStatesService final : public core::GameContextService {
    FOX_CLASS(GameContextPlayUiStatesService, "Gameplay.GameState.GameContextPlayUiStatesService",
              core::GameContextService)
    FOX_DEPENDENCIES(GameContextPlayUiStatesService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_GameContextServerStateService))

public:
    void Load() override;

    const DataStateMachine<IUIState>& GamePlayStateMachine() const { return *_GamePlayStateMachine; }

private:
    template <class TState, class... Args>
    void Change(Args&&... args) {
        _GamePlayStateMachine->ChangeState(
            std::make_shared<TState>(_GameUiService, std::forward<Args>(args)...));
    }
    bool IsLocalPlayer(std::int32_t unitId) const;
    static bool IsCurrent(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<matchnet::GameContextServerStateService> _GameContextServerStateService;
    std::unique_ptr<DataStateMachine<IUIState>> _GamePlayStateMachine;
};

}  // namespace fox::battle
