/*
 * Turns the match's units into posed figures for the screens that follow the win/lose screen. Two
 * inputs drive it: the ratings signal builds the top and team states, and UI state changes decide
 * when the units are collected and which state runs. The pool joins the two halves, because units
 * go in under their names and the states later ask for the names found in the ratings. The ratings
 * therefore have to arrive, and the win/lose screen has to close, before a results screen can show
 * its figures.
 */
#include "battle/match-flow/end/EndGameUnitsService.h"

#include <algorithm>

#include "battle/common/construction/RagdollUtils.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/units/UnitViews.h"
#include "engine/render/Renderer.h"
#include "match-network/views/PhotonView.h"

namespace fox::battle {

void EndGameUnitsService::Load() {
    // The stage stays hidden through the match; OnRatings switches it on again.
    if (_EndGameUnitsView) _EndGameUnitsView->gameObject()->SetActive(false);
    _SignalBus->Subscribe<EndGameRatingsSignal>([this](const EndGameRatingsSignal& s) { OnRatings(s); },
                                                this);
    if (_GameUiService)
        uiListener_ = _GameUiService->AddStateChangeListener(
            [this](const std::shared_ptr<GameUiState>& left, const std::shared_ptr<GameUiState>& entered) {
                OnStateChange(left, entered);
            });
}

void EndGameUnitsService::Unload() {
    if (_GameUiService) _GameUiService->RemoveStateChangeListener(uiListener_);
}

void EndGameUnitsService::OnStateChange(const std::shared_ptr<GameUiState>& left,
                                        const std::shared_ptr<GameUiState>& entered) {
    // A null state fails these casts, so a change without a left or entered screen matches
    // nothing. What was left is handled before what was entered: if the win/lose screen gives way
    // directly to the MVP screen, the pool is filled before the top state looks up its names.
    const auto* l = left.get();
    if (dynamic_cast<const MvpShowGameState*>(l) || dynamic_cast<const TeamResultsState*>(l))
        _StateMachine.ChangeState(nullptr);
    if (dynamic_cast<const WinLoseState*>(l)) CollectUnits();
    if (dynamic_cast<const MvpShowGameState*>(entered.get()))
        _StateMachine.ChangeState(_EndGameUnitsTopState);
    if (dynamic_cast<const TeamResultsState*>(entered.get()))
        _StateMachine.ChangeState(_EndGameUnitsTeamState);
}

void EndGameUnitsService::CollectUnits() {
    // Both signals go out before the context check, so they are sent even when there are no units
    // to collect.
    _SignalBus->FireSignal(StandUpSignal{});
    _SignalBus->FireSignal(RestoreTimeScaleSignal{});
    if (!_Context) return;
    for (const auto& group : _Context->GetDataGroups<matchnet::protocol::SpawnDataGroup>()) {
        if (!group || !group->ViewData) continue;
        auto scene = group->ViewData->CastView<UnitSceneData>();
        auto* root = scene && scene->Root ? scene->Root->GetComponent<UnitRootView>() : nullptr;
        // A unit without a scene model has nothing to pose, so it never reaches the pool, and a
        // later Spawn by its name returns null.
        if (!root) continue;
        auto data = std::make_shared<EndGameUnitData>();
        data->RootView = engine::Ref<UnitRootView>(root);
        data->IsLocal = group->LocalData && group->LocalData->IsLocal();
        data->Type = group->DriverData ? group->DriverData->DriverType : shared::protocol::DriverType::None;
        PoseUnit(*group, *root);
        // The key must equal the name in the ratings, since that is what the states search for.
        // Units without a name share one fallback key, so only the last of them is kept.
        if (_EndGameUnitsViewsPool)
            _EndGameUnitsViewsPool->Add(
                group->NameData && group->NameData->Name ? *group->NameData->Name : "", std::move(data));
    }
}

void EndGameUnitsService::PoseUnit(const matchnet::protocol::SpawnDataGroup& group, UnitRootView& root) {
    auto* person = root.GetComponentInChildren<ThirdPersonView>(true);
    RagdollUtils::ApplyRagdoll(&root, person, root.GetComponentsInChildren<RagdollBoneView>(true), false,
                               false, true, engine::Vector3());
    // The engine's character controller has no collider of its own yet: only the network view goes.
    if (auto* view = root.GetComponent<matchnet::PhotonView>()) view->set_enabled(false);

    const bool local = group.LocalData && group.LocalData->IsLocal();
    if (group.DriverData && IsPlayerUnit(local, group.DriverData->DriverType,
                                         group.CurrentClientData && group.CurrentClientData->IsCurrent())) {
        if (auto* host = root.GetComponentInChildren<CameraHostView>(true))
            host->gameObject()->SetActive(false);
        for (auto* view : root.GetComponentsInChildren<PersonRendererView>(true)) {
            // First-person parts are hidden and the rest shown. Where a renderer is set only the
            // drawing is switched and the object stays active; otherwise the whole object is
            // toggled.
            const bool shown = view->PersonType != shared::protocol::PersonType::First;
            if (view->Renderer)
                view->Renderer->set_enabled(shown);
            else
                view->gameObject()->SetActive(shown);
        }
    }
    if (group.PersonData) group.PersonData->SetIsFPV(false);
    // Sent after the first-person flag is cleared, so a handler that reads the flag finds third
    // person.
    if (group.IdIntData) _SignalBus->FireSignal(ReconstructWeaponViewSignal{group.IdIntData->Id});
    for (auto* marker : root.GetComponentsInChildren<DeactivateInEndgame>(true))
        marker->gameObject()->SetActive(false);
    if (person && person->MyAnimator) {
        person->MyAnimator->SetBool("MenuIdleActive", true);
        // A unit that was dead when the match ended would otherwise keep its death flag beside the
        // idle one.
        person->MyAnimator->SetBool("IsDead", false);
        person->MyAnimator->SetFloat("RotationVertical", 0.0f);
        person->MyAnimator->set_fireEvents(false);
    }
}

void EndGameUnitsService::OnRatings(const EndGameRatingsSignal& signal) {
    if (_EndGameUnitsView) _EndGameUnitsView->gameObject()->SetActive(true);
    // The signal is const, so a copy is sorted. Equal places keep the order they had in the
    // signal.
    auto byPlace = signal.Ratings;
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const UnitRatingData& a, const UnitRatingData& b) { return a.Place < b.Place; });
    std::vector<std::string> top;
    for (std::size_t i = 0; i < byPlace.size() && i < 3; ++i) top.push_back(byPlace[i].Name);
    std::vector<UnitRatingData> allies;
    for (const auto& rating : byPlace)
        if (rating.IsAlly) allies.push_back(rating);
    // The sort is stable, so only the local player moves and the other allies stay ordered by
    // place. With A first, B second and local, C third and an enemy, and D fourth, the top list is
    // A, B, C and the team list B, A, D.
    std::stable_sort(allies.begin(), allies.end(), [](const UnitRatingData& a, const UnitRatingData& b) {
        return a.IsLocalPlayer && !b.IsLocalPlayer;
    });
    std::vector<std::string> team;
    team.reserve(allies.size());
    for (const auto& rating : allies) team.push_back(rating.Name);
    auto none = [](const std::vector<std::shared_ptr<EndGameUnitData>>&) {};
    // Names are fixed when the state is built, so a later ratings signal replaces both states
    // instead of updating them.
    _EndGameUnitsTopState = std::make_shared<EndGameUnitsTopState>(std::move(top), _EndGameUnitsView.get(),
                                                                   _EndGameUnitsViewsPool.get(), none);
    _EndGameUnitsTeamState = std::make_shared<EndGameUnitsTeamState>(std::move(team), _EndGameUnitsView.get(),
                                                                     _EndGameUnitsViewsPool.get(), none);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGameUnitsService)
