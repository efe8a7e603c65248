/*
 * Keeps the client's picture of the control points and reconciles it with the server. Load wires
 * the signals in the control-point mode only; OnClientLoaded then builds, per point id, the view
 * data, controllers, capture record and player list that the handlers look up. Trigger and death
 * handlers edit the player lists and tell the server. Snapshots flow through ApplyPointSnapshot
 * into the view data, then into the capture record with its signals and sounds, and last into the
 * population check.
 */
#include "battle/modes/control-points/ControlPointsContextService.h"

#include <algorithm>
#include <stdexcept>

#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/utils/DataContainer.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::modes {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Load compares the match's game mode index with this; with another value nothing is subscribed
// and the points' scenery is darkened.
constexpr std::uint8_t kControlPointsMode = 2;

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The descriptor's values again, for the very object `info` was classified from: its type stands, only
// its fields are read anew (the type tests are most of what a point's entry costs). Written in place,
// field by field: a whole small struct built byte by byte and copied stalls on the copy.
void RefreshKnownDescriptor(const IControlPointStateDescriptor* d, DescriptorInfo& info) {
    if (!info.Holder) return;  // a descriptor of none of the three kinds
    // The casts are unchecked and hold only because State was classified from this same object. A
    // new kind of descriptor needs its case here as well as in Classify.
    switch (info.State) {
        case PointState::InCapture:
            *info.Holder = static_cast<const OwnedByTeamStateDescriptor*>(d)->OwnerTeamId;
            break;
        case PointState::Captured:
            *info.Holder = static_cast<const CapturedByTeamStateDescriptor*>(d)->CapturedTeamId;
            break;
        case PointState::Attacked: {
            const auto* a = static_cast<const AttackedByTeamStateDescriptor*>(d);
            *info.Holder = a->CapturedTeamId;
            info.Attacker = a->AttackedTeamId;
            break;
        }
        default: break;
    }
}

}  // namespace

void ControlPointsContextService::Load() {
    // A missing service, panel or widget ends in the throw below, before anything is subscribed.
    auto* shared = _UiService ? _UiService->GetPanel<SharedPanel>() : nullptr;
    _GameTopCenterWidget =
        engine::Ref<ui::GameTopCenterWidget>(shared ? shared->GetView<ui::GameTopCenterWidget>() : nullptr);
    if (!_GameTopCenterWidget) {
        _Logger->LogError("Cant find control point panel");
        throw std::runtime_error("Cant find control point panel");
    }
    // May be null; OnClientLoaded then sets up no points.
    _ControlPointUiTopRootView =
        engine::Ref<ControlPointUiRootView>(_GameTopCenterWidget->GetView<ControlPointUiRootView>());
    if (_MatchData && _MatchData->GameModeIndex == kControlPointsMode) {
        using Snapshot = matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>;
        _SignalBus->Subscribe<Snapshot>(
            [this](const std::shared_ptr<Snapshot>& s) {
                // A snapshot may come without a point list, and the list may hold null entries.
                if (!s->RestoredDiffSnapshot || !s->RestoredDiffSnapshot->ControlPoints) return;
                for (const auto& entry : *s->RestoredDiffSnapshot->ControlPoints)
                    if (entry) ApplyPointSnapshot(*entry);
            },
            this);
        _SignalBus->Subscribe<ClientLoadedSignal>(
            [this](const std::shared_ptr<ClientLoadedSignal>&) { OnClientLoaded(); }, this);
        _SignalBus->Subscribe<matchnet::DataCreatedSignal<UnitData>>(
            [this](const std::shared_ptr<matchnet::DataCreatedSignal<UnitData>>& s) {
                OnUnitDataCreated(s->Data);
            },
            this);
        _SignalBus->Subscribe<DevDropCPLogsSignal>(
            [this](const std::shared_ptr<DevDropCPLogsSignal>& s) { OnDropPointLogs(s->Name); }, this);
        _SignalBus->Subscribe<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnUnitDeath(s); }, this);
        // OnClientLoaded sets up no points unless this resource was loaded.
        if (_ResourceLoader)
            _ControlPointUiViewResource =
                engine::Ref<ControlPointUiView>(_ResourceLoader->LoadResource<ControlPointUiView>(
                    "Prefabs/UI/ControlPoints/ControlPointUiTopView"));
        // The kills view sits in the same widget and is hidden while points decide the match.
        if (auto* kills = _GameTopCenterWidget->GetView<KillsToWinView>())
            kills->gameObject()->SetActive(false);
        return;
    }
    // No points in this mode: their scenery goes dark.
    if (_ControlPointsSettings)
        for (auto* view : _ControlPointsSettings->ControlPointsLevelViews())
            if (view) view->LightsOut();
    if (_ControlPointUiTopRootView) _ControlPointUiTopRootView->gameObject()->SetActive(false);
}

// The id table holds raw pointers into the controller map, so it is emptied before the controllers
// are destroyed. A snapshot handled after that finds null and is ignored.
void ControlPointsContextService::Unload() {
    _ControllersById.fill(nullptr);
    _ControlPointControllers.clear();
}

// Pairs each level view with the top UI view at the same list position and builds that point's
// records. A skipped level still uses up its position: with levels A, null, C, point C takes UI
// view 2, not 1.
void ControlPointsContextService::OnClientLoaded() {
    if (!_ControlPointUiViewResource || !_ControlPointUiTopRootView || !_ControlPointsSettings) return;
    // A second announcement must not set the points up twice.
    if (!_ControlPointDatas.empty()) return;
    const auto& levels = _ControlPointsSettings->ControlPointsLevelViews();
    const auto& uiViews = _ControlPointUiTopRootView->ControlPointUiViews;
    const int ally = _Teams ? _Teams->AlliedTeamId : 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        matchnet::ControlPointLevelView* level = levels[i];
        if (!level) continue;
        const std::uint8_t id = level->Id;
        // The first listing wins. Id and name must both be unique, since the records are keyed by
        // id and the console looks points up by name.
        if (_ControlPointDatas.count(id) || _ControlPointNameToIdMap.count(level->Name)) {
            _Logger->LogError("Control point " + std::to_string(id) + " (" + level->Name +
                              ") is listed twice in the scene");
            continue;
        }
        if (i >= uiViews.size() || !uiViews[i]) {
            _Logger->LogError("Control point " + std::to_string(id) + " has no top UI view");
            continue;
        }
        auto data = std::make_shared<ControlPointViewData>(id, level->Name);
        // The player's unit may have been created before the points; if it comes later,
        // OnUnitDataCreated pushes the health data instead.
        if (_UserHealthDataGroup) data->PushData(_UserHealthDataGroup);
        _ControlPointDatas[id] = data;
        // Creates the empty list, so that PlayersAt gives an empty list and not null for a point
        // nobody has entered.
        _PlayersAtPoints[id];
        _ControlPointNameToIdMap[level->Name] = id;
        auto& entry = _ControlPointControllers[id];
        // The address of the map's element is kept for lookup by id, so the entry must stay in
        // place until Unload clears the table.
        _ControllersById[id] = &entry;
        entry.Data = data;
        entry.Controllers.push_back(std::make_unique<ControlPointLevelViewController>(
            data, level, [this, id](engine::GameObject* o) { OnControlPointTriggered(o, id, true); },
            [this, id](engine::GameObject* o) { OnControlPointTriggered(o, id, false); }, ally));
        entry.Controllers.push_back(
            std::make_unique<ControlPointUiViewController>(data, uiViews[i].get(), ally));
        entry.Controllers.push_back(std::make_unique<ControlPointMarkerController>(data, level, ally));
        // Brings the views in line with the fresh data without waiting for the first snapshot.
        for (auto& c : entry.Controllers) c->Update();
        PointCaptureState state;
        state.ViewsContainer = engine::Ref<matchnet::ControlPointLevelView>(level);
        _ControlPointStates[id] = state;
        // Points at the stored record and not at the local copy, so the state has to be in the map
        // first.
        entry.State = &_ControlPointStates[id];
        // The baseline for OnDropPointLogs: the starting team and state, with no players on the
        // point.
        _PointStatuses.insert_or_assign(id, PointStatusSummary(state.Team, state.State, {}));
    }
    // Fired after the loop, so listeners find the accepted points complete.
    _SignalBus->FireSignal(ControlPointsLoaded{});
}

// Files the unit's data by unit id, which is how triggers, deaths and population checks later find
// its team and whether it is local. For the current player's unit, the health data also goes to
// the points already set up.
void ControlPointsContextService::OnUnitDataCreated(const std::shared_ptr<UnitData>& unit) {
    if (!unit) return;
    auto group = std::make_shared<UnitViewDataGroup>();
    DataGroupGetter::Fill(*group, *unit);
    if (!group || !group->IdData) return;
    _DataGroups[group->Id()] = group;
    if (group->CurrentData && group->CurrentData->IsCurrent()) {
        _UserHealthDataGroup = DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*unit);
        for (auto& [id, data] : _ControlPointDatas) data->PushData(_UserHealthDataGroup);
    }
}

// Null for a unit whose data has not arrived; callers must check for it.
const UnitViewDataGroup* ControlPointsContextService::GroupOf(std::int32_t id) const {
    auto it = _DataGroups.find(id);
    return it == _DataGroups.end() ? nullptr : it->second.get();
}

// Tells the server that a unit entered or left a point, depending on the signal type. Without a
// message sender the local records still change but nothing is sent.
template <class TSignal>
void ControlPointsContextService::Send(std::uint8_t pointId, std::int32_t unitId) {
    if (_MessageSender)
        _MessageSender->SendNetworkSignal(
            std::make_shared<TSignal>(pointId, std::make_shared<IdIntData>(unitId)), true, false);
}

// Handles an object entering or leaving a point's trigger in the level. Only a local unit with
// known data counts; for it the player list, the event log, the progress signal and the server
// message follow in that order.
void ControlPointsContextService::OnControlPointTriggered(engine::GameObject* other, std::uint8_t pointId,
                                                          bool enter) {
    auto* container = other ? other->GetComponent<DataContainer>() : nullptr;
    if (!container) return;
    auto idData = container->GetData<IdIntData>();
    auto local = container->GetData<LocalData>();
    if (!idData || !local) return;
    auto data = _ControlPointDatas.find(pointId);
    if (data == _ControlPointDatas.end()) return;
    Events(pointId);
    const UnitViewDataGroup* group = GroupOf(idData->Id);
    if (!group || !local->IsLocal()) return;
    const std::int32_t unitId = idData->Id;
    auto& players = _PlayersAtPoints[pointId];
    if (enter) {
        // The server counts a unit once; a repeated enter re-tells nothing.
        if (Contains(players, unitId)) return;
        players.push_back(unitId);
        Events(pointId).push_back(std::make_shared<CPEntered>(unitId, group->Team()));
    } else {
        // Unlike an enter, a leave is not checked against the list: it is logged and sent even if
        // OnUnitDeath has already removed the unit.
        players.erase(std::remove(players.begin(), players.end(), unitId), players.end());
        Events(pointId).push_back(std::make_shared<CPLeaved>(unitId, group->Team()));
    }
    // The list is already updated here, so a listener that asks PlayersAt sees the unit's new
    // place.
    _SignalBus->FireSignal(ControlPointProgressSignal(data->second, unitId));
    if (enter)
        Send<UnitControlPointEnterSignal>(pointId, unitId);
    else
        Send<UnitControlPointExitSignal>(pointId, unitId);
}

// Takes a dead unit off its points without waiting for a trigger exit.
void ControlPointsContextService::OnUnitDeath(const DeathLocalSignal& signal) {
    if (!signal.ReceiverId) return;
    const std::int32_t unitId = signal.ReceiverId->Id;
    const UnitViewDataGroup* group = GroupOf(unitId);
    // Team 0 is logged when the unit's data is unknown; the removal and the exit message go ahead
    // regardless.
    const std::uint8_t team = group ? group->Team() : 0;
    // Every point that lists the unit loses it: a stale entry would re-send an enter later.
    for (auto& [pointId, players] : _PlayersAtPoints) {
        if (!Contains(players, unitId)) continue;
        players.erase(std::remove(players.begin(), players.end(), unitId), players.end());
        Events(pointId).push_back(std::make_shared<CPLeaved>(unitId, team));
        Send<UnitControlPointExitSignal>(pointId, unitId);
    }
}

// Fires a named sound at the point's level view. Without a record or a view, the position keeps
// its default value.
void ControlPointsContextService::Cue(const char* name, std::uint8_t id) {
    engine::Vector3 pos;
    auto it = _ControlPointStates.find(id);
    if (it != _ControlPointStates.end() && it->second.ViewsContainer)
        pos = it->second.ViewsContainer->transform()->position();
    _SignalBus->FireSignal(ControlPointSoundSignal{name, id, pos});
}

// Applies one point's entry from a server snapshot. The view data is filled first, because the
// controllers are built on it and UpdateCaptureState reads its descriptor kind.
void ControlPointsContextService::ApplyPointSnapshot(const ControlPointSnapshot& entry) {
    if (!entry.Id) return;
    // Null until OnClientLoaded has set up this id, so earlier snapshots are dropped.
    PointControllers* found = _ControllersById[*entry.Id];
    if (found == nullptr) return;
    ControlPointViewData& data = *found->Data;
    const int full = _ControlPointsConfig ? _ControlPointsConfig->CapturedPointsToFullCapture : 0;
    const float points = entry.CurrentCapturePoints.value_or(0.0f);
    // With 200 points for a full capture, 50 give 0.25 and 230 are clamped to 1 below. Without a
    // config, or with zero, the fill stays 0 and nothing is divided by zero.
    const float fill = full > 0 ? points / static_cast<float>(full) : 0.0f;
    data.ControlPointsFillAmount = std::clamp(fill, 0.0f, 1.0f);
    // The same live descriptor as last time (both are held, so the address is that object's) needs no
    // type tests.
    const bool same = entry.ControlPointStateDescriptor &&
                      entry.ControlPointStateDescriptor == data.Descriptor && data.DescriptorKind.Present;
    if (same) {
        RefreshKnownDescriptor(data.Descriptor.get(), data.DescriptorKind);
    } else {
        // Descriptor and kind are replaced together: the shortcut above relies on the kind
        // belonging to the held descriptor.
        data.Descriptor = entry.ControlPointStateDescriptor;
        data.DescriptorKind = Classify(data.Descriptor.get());
    }
    for (auto& c : found->Controllers) c->Update();
    if (PointCaptureState* state = found->State) UpdateCaptureState(entry, data, *state);
    CorrectPopulation(entry);
}

// Compares the entry with the stored record to decide which signals and sounds are due. It first
// finishes the record and only notes the cues in flags, then fires them at the end.
void ControlPointsContextService::UpdateCaptureState(const ControlPointSnapshot& entry,
                                                     const ControlPointViewData& data,
                                                     PointCaptureState& now) {
    const std::uint8_t id = *entry.Id;
    const DescriptorInfo& kind = data.DescriptorKind;
    // The record is rewritten whole in its slot; only the previous values are kept aside.
    struct Previous {
        float Points;
        std::optional<std::uint8_t> Team;
        PointState State;
    };
    const Previous old{now.Points, now.Team, now.State};
    now.Points = entry.CurrentCapturePoints.value_or(0.0f);
    now.State = kind.State;
    // The attacker, not the holder: the bots go where the point is contested.
    now.Team = kind.State == PointState::Attacked ? kind.Attacker : kind.Holder;
    // A new state is logged and clears both flags, so its first start or pause sounds afresh.
    if (now.State != old.State) {
        Events(id).push_back(std::make_shared<CPStateChanged>(now.State));
        now.IsCapturingPaused = false;
        now.IsCapturingStarted = false;
    }
    const std::uint8_t allied = _Teams ? _Teams->AlliedTeamId : 0;
    const std::uint8_t hostile = _Teams ? _Teams->HostileTeamId : 1;
    // A point with no team, or with a team that is neither side, gets no start or pause cue.
    const bool sided = now.Team && (*now.Team == allied || *now.Team == hostile);
    // Equal points count as not rising, which means a pause in InCapture but progress in Attacked,
    // where the points are meant to fall.
    const bool rising = now.Points > old.Points;
    bool captured = false, finishCue = false, pauseCue = false, neutral = false, startCue = false;
    const char* neutralCue = nullptr;
    if (now.State == PointState::Captured) {
        captured = true;
        // The finish cue sounds once per capture: a later entry of the same holder only changes its
        // population or points.
        finishCue = old.State != PointState::Captured || old.Team != now.Team;
    }
    // The flag makes the cue sound once per pause. For a sided point in InCapture whose points go
    // 0, 10, 10, 10, 14, the start cue sounds at the first 10, the pause cue at the second,
    // nothing at the third and the start cue again at 14.
    if (((now.State == PointState::InCapture && !rising) || (now.State == PointState::Attacked && rising)) &&
        sided && !now.IsCapturingPaused) {
        now.IsCapturingPaused = true;
        now.IsCapturingStarted = false;
        pauseCue = true;
    }
    if (now.State == PointState::Neutral) {
        neutral = true;
        // The old team is the attacker after Attacked but the holder after InCapture, so the sides
        // swap: an allied attack that empties the point and a hostile capture that fails both give
        // the allied cue. On repeated neutral entries the old state is Neutral and no cue follows.
        const bool wasAttacked = old.State == PointState::Attacked;
        const bool wasInCapture = old.State == PointState::InCapture;
        if ((wasAttacked && old.Team == allied) || (wasInCapture && old.Team == hostile))
            neutralCue = "ControlPoint_BecomesNeutral_Allies";
        else if ((wasAttacked && old.Team == hostile) || (wasInCapture && old.Team == allied))
            neutralCue = "ControlPoint_BecomesNeutral_Enemies";
    }
    // Needs the opposite of the pause condition for the same state, so one entry can never raise
    // both cues.
    if (((now.State == PointState::InCapture && rising) || (now.State == PointState::Attacked && !rising)) &&
        sided && !now.IsCapturingStarted) {
        now.IsCapturingPaused = false;
        now.IsCapturingStarted = true;
        startCue = true;
    }
    // Complete before anything is announced, so that the bots read the new record.
    if (captured) {
        // Fired for each captured entry, not just the first, so listeners must cope with repeats.
        // The team is dereferenced, so a captured point must come with a holder.
        _SignalBus->FireSignal(PointCapturedSignal{std::optional<std::int32_t>(*now.Team), id});
        if (finishCue)
            Cue(now.Team == allied ? "ControlPoint_CaptureFinish_Allies"
                                   : "ControlPoint_CaptureFinish_Enemies",
                id);
    }
    if (pauseCue) Cue("ControlPoint_CapturePause", id);
    if (neutral) {
        // The empty team tells listeners that nobody owns the point; this too repeats with each
        // neutral entry.
        _SignalBus->FireSignal(PointCapturedSignal{std::nullopt, id});
        if (neutralCue) Cue(neutralCue, id);
    }
    if (startCue) Cue("ControlPoint_CaptureStart", id);
}

// Squares the server's list of units at a point with the client's, for local units only. The
// client's list decides and stays unchanged: if the server has 4 and 7 and the client has 7 and 9,
// all local and alive, an exit goes out for 4 and an enter for 9.
void ControlPointsContextService::CorrectPopulation(const ControlPointSnapshot& entry) {
    if (!entry.CPPopulationChanged.value_or(false) || !entry.Id) return;
    const std::uint8_t id = *entry.Id;
    auto correction = std::make_shared<CPPopulationCorrected>();
    static const std::vector<std::int32_t> kNone;
    // A reported change without a list is treated as an empty point, so living local units there
    // are announced again.
    const std::vector<std::int32_t>& server =
        entry.ControlPointPopulation ? *entry.ControlPointPopulation : kNone;
    const std::vector<std::int32_t>& mine = _PlayersAtPoints[id];
    for (std::int32_t unit : server) {
        const UnitViewDataGroup* group = GroupOf(unit);
        if (!Contains(mine, unit) && group && group->IsLocal()) {
            correction->RemovedIds.push_back(unit);
            Send<UnitControlPointExitSignal>(id, unit);
        }
    }
    for (std::int32_t unit : mine) {
        const UnitViewDataGroup* group = GroupOf(unit);
        // A dead unit is not announced again, even if the client's list still holds it.
        if (!Contains(server, unit) && group && group->IsLocal() && !group->IsDead()) {
            correction->AddedIds.push_back(unit);
            Send<UnitControlPointEnterSignal>(id, unit);
        }
    }
    // An event is logged only when something had to be corrected.
    if (!correction->RemovedIds.empty() || !correction->AddedIds.empty()) Events(id).push_back(correction);
}

// Prints a point's baseline status and then a summary after each logged event, so its history can
// be followed step by step. An unknown name is answered with the names that exist.
void ControlPointsContextService::OnDropPointLogs(const std::string& name) {
    auto known = _ControlPointNameToIdMap.find(name);
    if (known == _ControlPointNameToIdMap.end()) {
        std::string text = "No such point, point names are";
        for (const auto& [n, id] : _ControlPointNameToIdMap) text += " " + n;
        _SignalBus->FireSignal(std::make_shared<PrintDevConsoleSignal>(text));
        return;
    }
    auto status = _PointStatuses.find(known->second);
    if (status == _PointStatuses.end()) return;
    std::string text = "Point status report: Point " + name + " \n" + status->second.ToString();
    // The events are replayed onto a copy; changing the stored baseline would make the next report
    // apply the same events twice.
    PointStatusSummary copy(status->second.TeamOwner, status->second.State, status->second.PlayersOnPoint);
    for (const auto& e : Events(known->second)) {
        copy.ModifyWithEvent(e.get());
        text += copy.ToString();
    }
    _SignalBus->FireSignal(std::make_shared<PrintDevConsoleSignal>(text));
}

// Null for an unknown point, an empty list for one without players. The pointer leads to the live
// list, so later changes show through it.
const std::vector<std::int32_t>* ControlPointsContextService::PlayersAt(std::uint8_t id) const {
    auto it = _PlayersAtPoints.find(id);
    return it == _PlayersAtPoints.end() ? nullptr : &it->second;
}

// Null when the point has no event list at all, which differs from a list that is empty.
const std::vector<std::shared_ptr<ICPEvent>>* ControlPointsContextService::EventsOf(std::uint8_t id) const {
    auto it = _CPEvents.find(id);
    return it == _CPEvents.end() ? nullptr : &it->second;
}

// The caller shares ownership of the data; null means the point was not set up.
std::shared_ptr<ControlPointViewData> ControlPointsContextService::ViewDataOf(std::uint8_t id) const {
    auto it = _ControlPointDatas.find(id);
    return it == _ControlPointDatas.end() ? nullptr : it->second;
}

// The controllers stay owned by the service, and Unload destroys them, so the pointer must not be
// kept beyond it.
const std::vector<std::unique_ptr<IControlPointController>>* ControlPointsContextService::ControllersOf(
    std::uint8_t id) const {
    auto it = _ControlPointControllers.find(id);
    return it == _ControlPointControllers.end() ? nullptr : &it->second.Controllers;
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::ControlPointsContextService)
FOX_TYPE(fox::battle::modes::UnitViewDataGroup)
