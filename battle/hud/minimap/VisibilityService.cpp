/*
 * Keeps a list of units and, from the local player's viewpoint, marks which of them the minimap
 * may show. New units arrive by signal and are split into allies and hostiles once the local unit
 * has told its team. On odd frames an evaluation reads every sorted unit into a flat buffer, tests
 * each hostile against the allies with the three conditions, and writes the outcome into the
 * unit's own VisibilityData. Death, respawn and live signals work separately on UIScaleData and
 * don't wait for an evaluation.
 */
#include "battle/hud/minimap/VisibilityService.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::hud {

void VisibilityService::Load() {
    if (_SettingsService) _MiniMapSettings = _SettingsService->GetSettings<ui::MiniMapSettings>();
    // The conditions below dereference the settings, so a default set stands in when no service or
    // stored settings exist.
    if (!_MiniMapSettings) _MiniMapSettings = std::make_shared<ui::MiniMapSettings>();
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) { OnUnit(s ? s->Data : nullptr); }, this);
    links_ += _SignalBus->SubscribeScoped<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnDeath(s); },
                                                            this);
    links_ +=
        _SignalBus->SubscribeScoped<LiveLocalSignal>([this](const LiveLocalSignal& s) { OnLive(s); }, this);
    links_ += _SignalBus->SubscribeScoped<cameras::RespawnIsUnlockedSignal>(
        [this](const cameras::RespawnIsUnlockedSignal&) { OnRespawnUnlocked(); }, this);
    // The end of the match stops only the evaluations; the other subscriptions last until Unload.
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { tick_.Reset(); }, this);
    auto running = std::make_unique<RunningCondition>(_MiniMapSettings->RunningVisibilitySettings);
    auto sight = std::make_unique<VisibilityCondition>();
    auto action = std::make_unique<ActionCondition>(_SignalBus, *_MiniMapSettings);
    // Raw pointers are taken before ownership moves into _Conditions. They stay valid as the
    // vector grows, because only the unique_ptrs move, not the conditions. Evaluate calls through
    // them and Refresh goes through the list.
    _Running = running.get();
    _Sight = sight.get();
    _Action = action.get();
    _Conditions.push_back(std::move(running));
    _Conditions.push_back(std::move(sight));
    _Conditions.push_back(std::move(action));
    if (_UpdateProvider) tick_ = _UpdateProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void VisibilityService::Unload() {
    tick_.Reset();
    links_.Reset();
}

void VisibilityService::Sort(const std::shared_ptr<VisibilityDataGroup>& group) {
    // A unit is filed once. This matters when the local unit is announced again, since OnUnit then
    // runs every known unit through here.
    if (std::find(_AllyUnitsOnMap.begin(), _AllyUnitsOnMap.end(), group) != _AllyUnitsOnMap.end() ||
        std::find(_HostileUnitsOnMap.begin(), _HostileUnitsOnMap.end(), group) != _HostileUnitsOnMap.end())
        return;
    // A unit without TeamData counts as hostile, even if it is the local one.
    const bool ally = group->TeamData && group->TeamData->Index == _AllyTeamId;
    (ally ? _AllyUnitsOnMap : _HostileUnitsOnMap).push_back(group);
}

void VisibilityService::OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<VisibilityDataGroup>(*unit);
    if (group->CurrentData && group->CurrentData->IsCurrent()) {
        _UserDataGroup = group;
        _AllyTeamId = group->TeamData ? group->TeamData->Index : 0;
        _HasAllyTeamId = true;
        // Units that came before the local one sit only in _UnitsOnMap, because their side could
        // not be told. Say A arrives, then the local unit with team 2: A is sorted here, the local
        // unit just below.
        for (const auto& known : _UnitsOnMap) Sort(known);
    }
    if (_HasAllyTeamId) Sort(group);
    _UnitsOnMap.push_back(group);
    // The evaluation's buffers grow with the lists, never during an evaluation.
    _AllyStates.resize(_AllyUnitsOnMap.size());
    _HostileStates.resize(_HostileUnitsOnMap.size());
}

void VisibilityService::Tick() {
    // Frame 7 evaluates, frame 8 doesn't.
    if (engine::Time::frameCount() % 2 == 1) Evaluate();
}

void VisibilityService::Evaluate() {
    if (_UserDataGroup) {
        // Each unit read once; the buffers keep their size between evaluations.
        _AllyStates.resize(_AllyUnitsOnMap.size());
        _HostileStates.resize(_HostileUnitsOnMap.size());
        const bool shots = !_Action->Actions().empty();
        // Hostiles are read first because the allies' Read needs to know whether any hostile runs
        // at all.
        bool anyRunning = false;
        for (std::size_t i = 0; i < _HostileUnitsOnMap.size(); ++i) {
            const VisibilityDataGroup& g = *_HostileUnitsOnMap[i];
            const bool running = g.MoveData && g.MoveData->IsRunning;
            anyRunning = anyRunning || running;
            _HostileStates[i].Read(g, running, shots);
        }
        // Points into _AllyStates, so that buffer must not be resized for the rest of the
        // evaluation.
        const VisibilityUnit* user = nullptr;
        for (std::size_t i = 0; i < _AllyUnitsOnMap.size(); ++i) {
            _AllyStates[i].Read(*_AllyUnitsOnMap[i], anyRunning, shots);
            if (_AllyUnitsOnMap[i] == _UserDataGroup) user = &_AllyStates[i];
        }
        VisibilityUnit userState;
        // The local unit is missing from the allies when it has no TeamData, as Sort then files it
        // as hostile. Its state is read separately so the checks still have a viewer.
        if (!user) {
            userState.Read(*_UserDataGroup, false, false);
            user = &userState;
        }
        for (std::size_t h = 0; h < _HostileUnitsOnMap.size(); ++h) {
            NewVisibilityData* data = _HostileUnitsOnMap[h]->VisibilityData.get();
            if (!data) continue;
            TupleStruct<bool, bool> found;
            // The three conditions in their list's order, called by their own classes.
            const VisibilityUnit& hostile = _HostileStates[h];
            for (const VisibilityUnit& ally : _AllyStates) {
                found = _Running->CheckVisibility(hostile, ally, *user);
                if (!found.Item1) found = _Sight->CheckVisibility(hostile, ally, *user);
                if (!found.Item1) found = _Action->CheckVisibility(hostile, ally, *user);
                // One ally and one condition are enough; the remaining allies are not asked.
                if (found.Item1) break;
            }
            data->IsVisible = found.Item1;
            data->IsDirectVision = found.Item1 && found.Item2;
        }
        for (std::size_t a = 0; a < _AllyUnitsOnMap.size(); ++a) {
            NewVisibilityData* data = _AllyUnitsOnMap[a]->VisibilityData.get();
            if (!data) continue;
            // Allies depend on the local player's own sight alone, so both flags are equal;
            // running and shots play no part.
            const bool seen = VisibilityCondition::Sees(*user, _AllyStates[a].Id);
            data->IsVisible = seen;
            data->IsDirectVision = seen;
        }
    }
    // Refresh must follow the last check, so that all hostiles are judged on the same recorded
    // actions. It also runs while there is no local unit.
    for (const auto& condition : _Conditions) condition->Refresh();
}

void VisibilityService::OnDeath(const DeathLocalSignal& signal) {
    if (!_UserDataGroup || !signal.ReceiverId || signal.ReceiverId->Id != _UserDataGroup->Id()) return;
    // Without a killer id, -1 stands in, which is meant to match no unit, so all markers are
    // hidden.
    const std::int32_t killer = signal.KillerId ? signal.KillerId->Id : -1;
    for (const auto& unit : _UnitsOnMap) {
        if (!unit->UIScaleData) continue;
        if (unit->Id() == killer) {
            unit->UIScaleData->IsKiller = true;
        } else {
            unit->UIScaleData->ShowUnitMarker = false;
        }
    }
}

void VisibilityService::OnRespawnUnlocked() {
    if (!_UserDataGroup) return;
    for (const auto& unit : _UnitsOnMap)
        if (unit->UIScaleData) {
            // The killer's marker, which OnDeath left alone, goes too. Markers return in OnLive,
            // once the local unit lives again.
            unit->UIScaleData->ShowUnitMarker = false;
            unit->UIScaleData->IsKiller = false;
        }
}

void VisibilityService::OnLive(const LiveLocalSignal& signal) {
    if (!_UserDataGroup || !signal.Id || signal.Id->Id != _UserDataGroup->Id()) return;
    for (const auto& unit : _UnitsOnMap)
        if (unit->UIScaleData) unit->UIScaleData->ShowUnitMarker = true;
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::VisibilityService)
