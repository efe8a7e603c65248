/*
 * Shows the result of a match and reports it. Load subscribes to the end signal and builds the
 * view controller from the panel and the two team ids. When the signal comes, the handler updates
 * the panel first and then fires a PlayOnMapSignal with the map, the mode and whether the local
 * team won. An unset winner means a draw throughout.
 */
#include "battle/match-flow/end/WinLoseGameContextService.h"

#include "battle/common/signals/EndGameSignals.h"
#include "battle/match-flow/end/MatchTeams.h"
#include "core/scenes/SceneType.h"

namespace fox::battle {

WinLoseViewController::WinLoseViewController(WinLosePanel* panel, std::uint8_t alliedTeamId,
                                             std::uint8_t hostileTeamId,
                                             std::shared_ptr<core::ILocalization> localization)
    : _AlliedTeamId(alliedTeamId),
      _HostileTeamId(hostileTeamId),
      _Localization(std::move(localization)),
      _WindowTextMap{{ResultViewType::Draw, "GameCanvas/MatchEnded/Draw"},
                     {ResultViewType::Victory, "GameCanvas/MatchEnded/WeWin"},
                     {ResultViewType::Defeat, "GameCanvas/MatchEnded/WeLost"},
                     {ResultViewType::None, "GameCanvas/MatchEnded/Draw"}} {
    if (!panel) return;
    for (auto* view : panel->GetComponentsInChildren<ResultView>(true)) _Views.emplace_back(view);
    _WinLoseRuntimeLocalizationTextView =
        engine::Ref<WinLoseRuntimeLocalizationTextView>(panel->GetView<WinLoseRuntimeLocalizationTextView>());
}

// With allied team 0, a winner of 0 gives Victory, a winner of 1 gives Defeat and no value gives
// Draw.
ResultViewType WinLoseViewController::Outcome(const std::optional<std::int32_t>& winner,
                                              std::uint8_t alliedTeamId) {
    if (!winner) return ResultViewType::Draw;
    return *winner == alliedTeamId ? ResultViewType::Victory : ResultViewType::Defeat;
}

void WinLoseViewController::Show(const std::optional<std::int32_t>& winner) {
    // at() throws on a missing key, so the map needs an entry for each value Outcome can return.
    const std::string& key = _WindowTextMap.at(Outcome(winner, _AlliedTeamId));
    if (_WinLoseRuntimeLocalizationTextView)
        _WinLoseRuntimeLocalizationTextView->SetKey(key, _Localization ? _Localization->Get(key) : key);
    for (const auto& view : _Views) {
        if (!view) continue;
        switch (view->_ResultViewType) {
            case ResultViewType::Victory:
                view->gameObject()->SetActive(winner && *winner == _AlliedTeamId);
                break;
            case ResultViewType::Defeat:
                view->gameObject()->SetActive(winner && *winner == _HostileTeamId);
                break;
            case ResultViewType::Draw: view->gameObject()->SetActive(!winner); break;
            // Views marked None keep the active state they have, whatever the result.
            case ResultViewType::None: break;
        }
    }
}

void WinLoseGameContextService::Load() {
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) { OnEndGame(s); }, this);
    _ViewsContainer = engine::Ref<WinLosePanel>(_UiService ? _UiService->GetPanel<WinLosePanel>() : nullptr);
    const auto teams = MatchTeams::Of(_MatchData.get(), _ClientMatchData.get());
    // Built even when the panel is missing, because OnEndGame calls the controller without a null
    // check.
    _WinLoseViewViewController = std::make_unique<WinLoseViewController>(_ViewsContainer.get(), teams.Allied,
                                                                         teams.Hostile, _Localization);
}

void WinLoseGameContextService::OnEndGame(const matchnet::protocol::EndGameSignal& signal) {
    _WinLoseViewViewController->Show(signal.WinnerTeamIndex);
    // Worked out again from the match data at this moment; the controller's own ids date from
    // Load.
    const auto teams = MatchTeams::Of(_MatchData.get(), _ClientMatchData.get());
    PlayOnMapSignal report;
    const int mode = _MatchData ? _MatchData->GameModeIndex : 0;
    report.Map =
        core::SceneTypes::Name(static_cast<core::SceneType>(_MatchData ? _MatchData->GameMapIndex : 0));
    // Any other index, the 0 used without match data included, is reported with an empty mode.
    report.Mode = mode == 2 ? "PointCapture" : mode == 1 ? "TeamDeathmatch" : "";
    // The first operand guards the read of the optional, so a draw is reported as no win.
    report.IsWin = signal.WinnerTeamIndex && *signal.WinnerTeamIndex == teams.Allied;
    _SignalBus->FireSignal(report);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::WinLoseGameContextService)
