/*
 * Shows how many players are in the room, refreshed by the match stats, and runs the search timer
 * from Initialize to OnDestroy.
 */
#include "ui/matchmaking/MatchmakingSearchPanel.h"

#include "runtime/Format.h"

namespace fox::ui {

void MatchmakingSearchPanel::Initialize() {
    // Shows a count of 1 until the first stats bring the real number.
    ShowPlayers(1);
    if (_SignalBus) _stats = _SignalBus->Subscribe<&MatchmakingSearchPanel::OnMatchStats>(this);
    if (_SearchTimer) _SearchTimer->StartAscendingTimer();
}

void MatchmakingSearchPanel::OnDestroy() {
    _stats.Reset();
    if (_SearchTimer) _SearchTimer->StopTimer();
}

void MatchmakingSearchPanel::OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal) {
    if (signal.Stats) ShowPlayers(signal.Stats->PlayersInRoom);
}

// Without localization the label is empty, so 3 players read as a space and "3".
void MatchmakingSearchPanel::ShowPlayers(std::int32_t players) {
    if (!_ProgressText) return;
    const std::string label = _Localization ? _Localization->Get("Matchmaking/PlayersInRoom") : std::string();
    _ProgressText->set_text(rt::Format("{0} {1}", label, players));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MatchmakingSearchPanel)
