/*
 * Compares the league score at load with the score after the match and writes both into the
 * experience view. Load takes the starting score and league, a score update sets the result and
 * the target league, and the end of the game only displays what is stored by then. The score
 * update therefore has to arrive before the end-game signal; otherwise the gain reads "+0", the
 * next level is blank and both bars are full.
 */
#include "battle/rewards/LeaguesUIGameContextService.h"

#include "battle/rewards/RewardViews.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/definitions/IntExtension.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::battle::rewards {

namespace {
// Finds a part among the view's children, inactive ones included; null when there is no view or no
// such part.
template <class T>
T* Part(ui::ExperienceRewardView* view) {
    return view ? view->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void LeaguesUIGameContextService::Load() {
    _LeagueModule = _SharedLogic ? _SharedLogic->GetModule<shared::LeagueModule>() : nullptr;
    // Definitions set before Load win; the container is asked only when the list is empty.
    if (_LeagueDefs.empty() && _SharedLogic && _SharedLogic->Container() &&
        _SharedLogic->Container()->IsRegistred<shared::DefsList<shared::LeagueDef>>()) {
        if (auto defs = _SharedLogic->Container()->Resolve<shared::DefsList<shared::LeagueDef>>())
            _LeagueDefs.assign(defs->begin(), defs->end());
    }
    // Subscribed before the panel lookup, so scores are still tracked without a panel; OnEndGame
    // then finds no view and returns.
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { OnEndGame(); }, this);
    _SignalBus->Subscribe<shared::UpdateLeagueScoresSharedLogicSignal>(
        [this](const std::shared_ptr<shared::UpdateLeagueScoresSharedLogicSignal>&) {
            OnLeagueScoresUpdated();
        },
        this);
    _RewardingPanel =
        engine::Ref<RewardingPanel>(_GameUiService ? _GameUiService->GetPanel<RewardingPanel>() : nullptr);
    if (!_RewardingPanel) {
        _Logger->LogError("Cant find RewardingPanel");
        return;
    }
    _ExperienceView = engine::Ref<ui::ExperienceRewardView>(
        _RewardingPanel->GetComponentInChildren<ui::ExperienceRewardView>(true));
    _InitialScores = _LeagueModule ? _LeagueModule->Scores() : 0;
    // Until the rules report the match, the score stays where it was.
    _ResultScores = _InitialScores;
    // The league a score reaches: the last definition, in ascending order, whose threshold it meets.
    for (const auto& def : _LeagueDefs)
        if (def && _InitialScores >= def->Scores) _InitialLeagueDef = def;
}

void LeaguesUIGameContextService::OnLeagueScoresUpdated() {
    _ResultScores = _LeagueModule ? _LeagueModule->Scores() : _InitialScores;
    const std::int32_t initialLevel = _InitialLeagueDef ? _InitialLeagueDef->Level : 0;
    // Cleared first, so a target from an earlier update does not survive when no league matches
    // now.
    _TargetLeagueDef.reset();
    for (const auto& def : _LeagueDefs) {
        // Takes the first league above the starting one whose threshold is not yet passed. With
        // thresholds 0, 100, 200 and 300 for levels 1 to 4, going from 120 to 210 skips level 3
        // and targets level 4; ending on exactly 200 targets level 3. Past the last threshold
        // there is no target.
        if (def && def->Scores >= _ResultScores && def->Level > initialLevel) {
            _TargetLeagueDef = def;
            break;
        }
    }
    _Logger->Log(rt::Format("Got league scores update! New scores is {0} target league level is {1}",
                            _ResultScores, _TargetLeagueDef ? _TargetLeagueDef->Level : 0));
}

void LeaguesUIGameContextService::OnEndGame() {
    ui::ExperienceRewardView* view = _ExperienceView.get();
    if (!view) return;
    if (auto* previous = Part<PreviousLevelView>(view))
        previous->set_Text(matchnet::protocol::IntExtension::ToCachedString(
            _InitialLeagueDef ? _InitialLeagueDef->Level : 0));
    if (auto* count = Part<ui::ExperienceCountView>(view))
        count->set_Text(matchnet::protocol::IntExtension::ToCachedString(_InitialScores));
    if (auto* next = Part<NextLevelView>(view))
        next->set_Text(_TargetLeagueDef ? std::to_string(_TargetLeagueDef->Level) : std::string());
    // Full bars are the default, kept when there is no further league to reach.
    float foreground = 1.0f;
    float background = 1.0f;
    // A target at 0 points (a table starting at 0) is reached already: full bars, no division by 0.
    if (_TargetLeagueDef && _TargetLeagueDef->Scores > 0) {
        // Converted to float first, as whole-number division would drop the fraction: from 120 to
        // 210 with a target of 300 the bars get 0.4 and 0.7.
        const auto target = static_cast<float>(_TargetLeagueDef->Scores);
        foreground = static_cast<float>(_InitialScores) / target;
        background = static_cast<float>(_ResultScores) / target;
    }
    if (auto* delta = Part<DeltaTextView>(view))
        delta->set_Text("+" + std::to_string(_ResultScores - _InitialScores));
    if (auto* line = Part<ui::SimpleProgressLine>(view)) line->set_Progress({foreground, kProgressDuration});
    if (auto* line = Part<BackgroundProgressLine>(view)) line->set_Progress({background, kProgressDuration});
}

}  // namespace fox::battle::rewards

FOX_TYPE(fox::battle::rewards::LeaguesUIGameContextService)
