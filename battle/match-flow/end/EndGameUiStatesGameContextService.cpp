/*
 * Drives the end-of-match screens with a state machine. The end signal and the Next and Back
 * clicks set the direction in _ToNext and then process the machine, whose transitions test that
 * flag and whose state actions show the matching screen. The match result is kept as a label for
 * the team results screen.
 */
#include "battle/match-flow/end/EndGameUiStatesGameContextService.h"

#include <stdexcept>

#include "battle/common/signals/EndGameSignals.h"
#include "battle/match-flow/end/MatchTeams.h"

namespace fox::battle {

EndGameUiStatesGameContextService::EndGameUiStatesGameContextService()
    : _AnyUiState(std::make_shared<AnyUIState>()) {}

void EndGameUiStatesGameContextService::Load() {
    // ShowScreen uses the UI service without a check, so a missing one stops the load here.
    if (!_UiService)
        throw std::logic_error("EndGameUiStatesGameContextService loaded without its UI service");
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) { OnEndGame(s); }, this);
    _SignalBus->Subscribe<NextClickSignal>(
        [this](const NextClickSignal&) {
            // Sent before the check below, so Next restores normal time even after the screens
            // have been left.
            _SignalBus->FireSignal(RestoreOnlyTimeScaleSignal{});
            if (_Left) return;
            // The direction must be set before processing, because the transitions read it there.
            _ToNext = true;
            _StatelessMachine->Process();
        },
        this);
    _SignalBus->Subscribe<BackClickSignal>(
        [this](const BackClickSignal&) {
            if (_Left) return;
            _ToNext = false;
            _StatelessMachine->Process();
        },
        this);

    _WinLoseState = std::make_shared<WinLoseState>();
    _MvpShowGameState = std::make_shared<MvpShowGameState>();
    _TeamResultsState = std::make_shared<TeamResultsState>();
    _RewardingState = std::make_shared<RewardingState>();

    _StatelessMachine = std::make_unique<Machine>(_Logger);
    _StatelessMachine->AddState(_AnyUiState, [] {});
    _StatelessMachine->AddState(_WinLoseState, [this] {
        // The empty label clears the result, which must show only with the team results, also when
        // coming back from them.
        SetUnitsLabel("");
        ShowScreen<WinLoseState>();
    });
    _StatelessMachine->AddState(_MvpShowGameState, [this] {
        if (_EndGameUnitsView) _EndGameUnitsView->SetVirtualCameraState(true);
        SetUnitsLabel("");
        ShowScreen<MvpShowGameState>();
    });
    _StatelessMachine->AddState(_TeamResultsState, [this] {
        SetUnitsLabel(_GameState);
        ShowScreen<TeamResultsState>();
    });
    _StatelessMachine->AddState(_RewardingState, [this] { ShowScreen<RewardingState>(); });
    _StatelessMachine->SetDefaultState(_AnyUiState);

    // These read the flag when they are called, so one pair serves all the transitions.
    auto next = [this] { return _ToNext; };
    auto back = [this] { return !_ToNext; };
    _StatelessMachine->AddTransaction(_AnyUiState, _WinLoseState, next);
    _StatelessMachine->AddTransaction(_WinLoseState, _MvpShowGameState, next);
    _StatelessMachine->AddTransaction(_MvpShowGameState, _TeamResultsState, next);
    _StatelessMachine->AddTransaction(_TeamResultsState, _RewardingState, next);
    _StatelessMachine->AddTransaction(_RewardingState, _AnyUiState, next, [this] {
        // Leaving ends the sequence: a further Next must not start
        // the screens again from the back of the any state.
        _Left = true;
        _SignalBus->FireSignal(LeaveSignal{});
    });
    // The win/lose screen has no way back, so Back has no transition to take there.
    _StatelessMachine->AddTransaction(_RewardingState, _TeamResultsState, back);
    _StatelessMachine->AddTransaction(_TeamResultsState, _MvpShowGameState, back);
    _StatelessMachine->AddTransaction(_MvpShowGameState, _WinLoseState, back);
}

void EndGameUiStatesGameContextService::OnEndGame(const matchnet::protocol::EndGameSignal& signal) {
    // Treated as a step forward, which leads from the any state to the win/lose screen.
    _ToNext = true;
    _StatelessMachine->Process();
    const auto teams = MatchTeams::Of(_MatchData.get(), _ClientMatchData.get());
    // No winner index means a draw. Otherwise the index is compared with the allied team: with
    // Allied at 0, a winner of 0 gives "Win" and 1 gives "Defeat". The label is first read at the
    // team results, so setting it after processing is early enough.
    if (!signal.WinnerTeamIndex)
        _GameState = "Draw";
    else if (*signal.WinnerTeamIndex == teams.Allied)
        _GameState = "Win";
    else
        _GameState = "Defeat";
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGameUiStatesGameContextService)
