#pragma once

#include <memory>
#include <string>

#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/match-flow/end/EndGameUnitsView.h"
#include "core/contexts/GameContextService.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/states/StatelessMachine.h"

namespace fox::battle {

// The end screens in order: win/lose, MVP, team results, rewarding; Next walks forward (and leaves
// from the last), Back walks back down to the win/lose screen.
class EndGameUiStatesGameContextService final : public core::GameContextService {
    FOX_CLASS(EndGameUiStatesGameContextService, "Gameplay.EndGame.EndGameUiStatesGameContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(EndGameUiStatesGameContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_EndGameUnitsView), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_ClientMatchData))

public:
    EndGameUiStatesGameContextService();

    void Load() override;

    const std::string& GameState() const { return _GameState; }

private:
    using Machine = matchnet::protocol::states::StatelessMachine<std::shared_ptr<GameUiState>>;

    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    // The battle UI changes only when it shows another screen: processing the current screen again
    // must not leave and re-enter it.
    template <class TState>
    void ShowScreen() {
        if (!dynamic_cast<const TState*>(_UiService->CurrentState().get()))
            _UiService->SwitchToUIState<TState>();
    }
    void SetUnitsLabel(const std::string& label) {
        if (_EndGameUnitsView) _EndGameUnitsView->SetEndGameState(label);
    }

    std::unique_ptr<Machine> _StatelessMachine;
    std::shared_ptr<GameUiState> _AnyUiState;
    std::shared_ptr<GameUiService> _UiService;
    engine::Ref<EndGameUnitsView> _EndGameUnitsView;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<GameUiState> _WinLoseState;
    std::shared_ptr<GameUiState> _MvpShowGameState;
    std::shared_ptr<GameUiState> _TeamResultsState;
    std::shared_ptr<GameUiState> _RewardingState;
    std::string _GameState;
    bool _ToNext = false;
    bool _Left = false;
};

}  // namespace fox::battle
