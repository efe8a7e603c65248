/*
 * Carries team scores from server snapshots to the score bars and the end screens. Load gathers
 * the views, builds a view controller for mode 1 or 2 and subscribes to the mode snapshots;
 * OnSnapshot then stores the team entries and asks the controller to redraw what changed. Service
 * and controller hold the same TeamPointsData object, so Update needs no arguments. Scores are
 * stored as received and capped at the maximum only when drawn.
 */
#include "battle/modes/points/PointsContextService.h"

#include <algorithm>

#include "battle/common/modes/IntStrings.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"

namespace fox::battle::modes {

namespace {

constexpr float kFillSeconds = 0.2f;

// Appends to the list, so calls for several panels build up one result; a null panel adds nothing.
template <class V>
void CollectViews(const core::Panel* panel, std::vector<V*>& out) {
    if (!panel) return;
    for (V* v : panel->GetComponentsInChildren<V>(true)) out.push_back(v);
}

}  // namespace

// A null config or null teams is replaced by a default object, so the methods can read both
// untested. The score data has no such replacement and must not be null.
PointsViewController::PointsViewController(const std::vector<TeamScoreView*>& points,
                                           const std::vector<TeamFinalScoreView*>& finals,
                                           std::shared_ptr<matchnet::match::PointsConfig> config,
                                           std::shared_ptr<TeamPointsData> data,
                                           std::shared_ptr<ModeTeams> teams, std::uint8_t modeId)
    : _PointsConfig(config ? std::move(config) : std::make_shared<matchnet::match::PointsConfig>()),
      _TeamPointsData(std::move(data)),
      _Teams(teams ? std::move(teams) : std::make_shared<ModeTeams>()),
      _GameModId(modeId) {
    for (auto* v : points) _PointsViews.emplace_back(v);
    // The remembered scores must equal what the loops below draw. If they began at 0 while the
    // views showed a start amount of 100, a first real score of 0 would be taken as unchanged and
    // never drawn.
    _Shown.assign(_PointsViews.size(), _PointsConfig->StartPointsAmount);
    for (auto* v : finals) _FinalPointsViews.emplace_back(v);
    finalShown_.assign(_FinalPointsViews.size(), _PointsConfig->StartPointsAmount);
    for (auto& v : _PointsViews) SetScore(*v, _PointsConfig->StartPointsAmount);
    for (auto& v : _FinalPointsViews) SetFinalScore(*v, _PointsConfig->StartPointsAmount);
    for (auto& v : _PointsViews) {
        if (_GameModId != 2) v->DisableCP();
        if (_GameModId != 1) v->DisableDM();
    }
}

// A side without a score yet, and a view of neither side, show the start amount.
int PointsViewController::ScoreOf(TeamColor color) const {
    int team = -1;
    if (color == TeamColor::Blue) team = _Teams->AlliedTeamId;
    if (color == TeamColor::Red) team = _Teams->HostileTeamId;
    auto it = _TeamPointsData->Points.find(team);
    return it == _TeamPointsData->Points.end() ? _PointsConfig->StartPointsAmount : it->second;
}

void PointsViewController::SetScore(TeamScoreView& view, int score) {
    const int max = _PointsConfig->MaxPointsAmount;
    // With a maximum of 50, a score of 60 is drawn as 50 with a full bar, and a score of 10 fills
    // 0.2 of it. With a maximum of 0, a positive score is drawn as 0.
    score = std::min(score, max);
    // Without a maximum the bar stays empty rather than dividing by zero.
    const float fill = max > 0 ? static_cast<float>(score) / static_cast<float>(max) : 0.0f;
    if (_GameModId == 1) {
        view.set_ScoreDM(IntString(score));
        if (auto* line = view.ProgressDM()) line->set_Progress({fill, kFillSeconds});
    } else if (_GameModId == 2) {
        view.set_ScoreCP(IntString(score));
        if (auto* line = view.ProgressCP()) line->set_Progress({fill, kFillSeconds});
    }
}

void PointsViewController::SetFinalScore(TeamFinalScoreView& view, int score) {
    view.set_Score(IntString(std::min(score, _PointsConfig->MaxPointsAmount)));
}

void PointsViewController::Update() {
    // A side's score once per update, however many views show it.
    int scores[3] = {};
    bool known[3] = {};
    auto scoreOf = [&](TeamColor color) {
        // Keeps the index inside the three slots: colour numbers 0 to 2 use their own, any other
        // number uses slot 0.
        const auto c = static_cast<std::size_t>(color) < 3 ? static_cast<std::size_t>(color) : 0;
        if (!known[c]) {
            known[c] = true;
            scores[c] = ScoreOf(color);
        }
        return scores[c];
    };
    for (std::size_t i = 0; i < _PointsViews.size(); ++i) {
        auto& v = _PointsViews[i];
        if (!v) continue;
        const int score = scoreOf(v->teamColor());
        // Compares the uncapped score, so a step from 50 to 60 under a maximum of 50 still writes
        // once, with the same text.
        if (score == _Shown[i]) continue;
        _Shown[i] = score;
        SetScore(*v, score);
    }
    for (std::size_t i = 0; i < _FinalPointsViews.size(); ++i) {
        auto& v = _FinalPointsViews[i];
        if (!v) continue;
        const int score = scoreOf(v->teamColor());
        if (score == finalShown_[i]) continue;
        finalShown_[i] = score;
        SetFinalScore(*v, score);
    }
}

void PointsContextService::Load() {
    std::vector<TeamScoreView*> scores;
    if (_GameUiService)
        for (const auto& panel : _GameUiService->Panels()) CollectViews(panel.get(), scores);
    // Missing views are only logged; the service goes on with empty lists, and the scores are
    // still collected for other readers of the data.
    if (scores.empty()) _Logger->LogError("Cant find team score panel");
    std::vector<TeamFinalScoreView*> finals;
    if (_GameUiService) {
        CollectViews(_GameUiService->GetPanel<WinLosePanel>(), finals);
        CollectViews(_GameUiService->GetPanel<TeamResultsPanel>(), finals);
    }
    if (finals.empty()) _Logger->LogError("Cant find team score final panels");
    const std::uint8_t mode = _MatchData ? _MatchData->GameModeIndex : 0;
    std::shared_ptr<matchnet::match::PointsConfig> config;
    if (_PointsConfigAllMods)
        config =
            mode == 1 ? _PointsConfigAllMods->TeamDeathMatchConfig : _PointsConfigAllMods->PointCaptureConfig;
    // Other modes get no controller, and OnSnapshot then stores scores without drawing them.
    if (mode == 1 || mode == 2)
        _PointsViewController =
            std::make_unique<PointsViewController>(scores, finals, config, _Data, _Teams, mode);
    // The handler is generic because the snapshots arrive as several signal types. The type
    // itself, not the mode index, decides whether kills or points are read: kills for the team
    // deathmatch snapshot, points for the rest.
    matchnet::SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& s) {
        using Snapshot = typename std::decay_t<decltype(*s)>;
        if (s->RestoredDiffSnapshot)
            OnSnapshot(*s->RestoredDiffSnapshot,
                       std::is_same_v<Snapshot, matchnet::SnapshotUpdatedSignal<
                                                    matchnet::protocol::TeamDeathMatchModeSnapshot>>);
    });
}

void PointsContextService::OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored, bool kills) {
    // No team list means no news on scores, so nothing is stored or redrawn.
    if (!restored.TeamPointsSnapshots) return;
    for (const auto& entry : *restored.TeamPointsSnapshots) {
        if (!entry || !entry->Id) continue;
        const auto value = kills ? entry->Kills : entry->Points;
        // A listed team without a value is set to 0, while a team absent from the list keeps its
        // earlier score.
        _Data->Points[*entry->Id] = value.value_or(0);
    }
    // Runs once after all entries are stored, so the views do not show one side's new score beside
    // the other's old one.
    if (_PointsViewController) _PointsViewController->Update();
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::PointsContextService)

FOX_TYPE(fox::battle::modes::TeamPointsData)
