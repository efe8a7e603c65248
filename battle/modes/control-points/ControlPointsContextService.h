/*
 * Declares the client state of a match played over numbered points, and the calls that change it.
 * Input arrives from two sides: OnControlPointTriggered takes reports of objects crossing a
 * point's edge, and ApplyPointSnapshot takes the server's entry for a point. Per-point state is
 * spread over several containers that share the same one-byte point id, so one id joins a point's
 * record, occupants, events, view data and controllers. Units are kept apart from that, under
 * their signed 32-bit id.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/modes/ControlPointControllers.h"
#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/modes/ModeViews.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/modes/ModeTeams.h"
#include "core/contexts/GameContextService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/resources/IResourceLoaderService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/snapshots/ControlPointSnapshot.h"
#include "match-network/state/ControlPointsSettings.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle::modes {

// A unit as the control-point mode sees it.
class UnitViewDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(UnitViewDataGroup, "GamePlay.ControlPoints.UnitViewDataGroup", matchnet::protocol::DataGroup)
public:
    // Each component pointer may be null. The accessors below test before reading and fall back to
    // -1 for the id, false for the two flags and 0 for the team.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    FOX_DATA_GROUP(UnitViewDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DeathData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(CurrentData))

    std::int32_t Id() const { return IdData ? IdData->Id : -1; }
    bool IsLocal() const { return LocalData && LocalData->IsLocal(); }
    bool IsDead() const { return DeathData && DeathData->IsDead; }
    // A result of 0 can mean team index 0 or no team data at all; test TeamData where the
    // difference matters.
    std::uint8_t Team() const { return TeamData ? TeamData->Index : 0; }
};

// The client's side of the control-point mode: reports its own units entering and leaving points,
// mirrors the server's point states for the views, the bots and the sound cues, and re-tells the
// server its own units where the server's population of a point is wrong.
class ControlPointsContextService final : public core::GameContextService {
    FOX_CLASS(ControlPointsContextService, "GamePlay.ControlPoints.ControlPointsContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(ControlPointsContextService, FOX_DEPENDENCY(_Teams),
                     FOX_DEPENDENCY(_ControlPointsSettings), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_ControlPointsConfig),
                     FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_ResourceLoader))
public:
    using StateMap = std::map<std::uint8_t, PointCaptureState>;

    void Load() override;
    void Unload() override;

    // The table itself; its records are replaced on every snapshot entry.
    const StateMap& GetControlPointStatusInfo() const { return _ControlPointStates; }

    // What a point's trigger reports: the object that entered (enter) or left it.
    void OnControlPointTriggered(engine::GameObject* other, std::uint8_t pointId, bool enter);
    void ApplyPointSnapshot(const matchnet::protocol::ControlPointSnapshot& entry);

    const std::vector<std::int32_t>* PlayersAt(std::uint8_t id) const;
    const std::vector<std::shared_ptr<ICPEvent>>* EventsOf(std::uint8_t id) const;
    std::shared_ptr<ControlPointViewData> ViewDataOf(std::uint8_t id) const;
    const std::vector<std::unique_ptr<IControlPointController>>* ControllersOf(std::uint8_t id) const;

private:
    void OnClientLoaded();
    void OnUnitDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnUnitDeath(const DeathLocalSignal& signal);
    void OnDropPointLogs(const std::string& name);
    // Of the three arguments only now can be altered; entry and data are read-only here.
    void UpdateCaptureState(const matchnet::protocol::ControlPointSnapshot& entry,
                            const ControlPointViewData& data, PointCaptureState& now);
    void CorrectPopulation(const matchnet::protocol::ControlPointSnapshot& entry);
    void Cue(const char* name, std::uint8_t id);
    // TSignal appears in no parameter, so it cannot be deduced: the caller has to name the signal
    // type, as in Send<T>(pointId, unitId).
    template <class TSignal>
    void Send(std::uint8_t pointId, std::int32_t unitId);
    // Indexing creates an empty list for an id not seen before, which is why this cannot be const.
    // The reference stays good when other points are added, since a std::map does not move its
    // entries.
    std::vector<std::shared_ptr<ICPEvent>>& Events(std::uint8_t id) { return _CPEvents[id]; }
    // A raw pointer does not keep the group alive; the shared pointers in _DataGroups do.
    const UnitViewDataGroup* GroupOf(std::int32_t id) const;

    // This field and the six after it are the ones named in FOX_DEPENDENCIES, so adding, renaming
    // or removing one means changing that list too.
    std::shared_ptr<ModeTeams> _Teams;
    engine::Ref<matchnet::ControlPointsSettings> _ControlPointsSettings;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<matchnet::match::ControlPointsConfig> _ControlPointsConfig;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;

    // The controllers are held by unique_ptr, so a record can be moved but not copied. State
    // borrows from _ControlPointStates and owns nothing; replacing the value of that entry keeps
    // the pointer good, because the map node stays in place.
    struct PointControllers {
        std::shared_ptr<ControlPointViewData> Data;
        std::vector<std::unique_ptr<IControlPointController>> Controllers;
        // The point's record in the state table (whose entries are never removed), found once.
        PointCaptureState* State = nullptr;
    };
    // _ControllersById points into this map, which works because std::map keeps an entry's address
    // when others are inserted; a container that moves its elements would leave that table
    // dangling. Erasing an entry requires nulling its slot. The table's 256 slots cover every
    // one-byte id, 0 to 255, so indexing by such an id cannot run out of range, but a slot is null
    // until filled.
    std::map<std::uint8_t, PointControllers> _ControlPointControllers;
    // The same entries by point id, for the snapshot's entries.
    std::array<PointControllers*, 256> _ControllersById{};
    std::map<std::int32_t, std::shared_ptr<UnitViewDataGroup>> _DataGroups;
    StateMap _ControlPointStates;
    // Unit ids by point id, so the inner values are keys for _DataGroups and not for the other
    // point maps.
    std::map<std::uint8_t, std::vector<std::int32_t>> _PlayersAtPoints;
    std::map<std::uint8_t, std::shared_ptr<ControlPointViewData>> _ControlPointDatas;
    std::map<std::string, std::uint8_t> _ControlPointNameToIdMap;
    std::map<std::uint8_t, std::vector<std::shared_ptr<ICPEvent>>> _CPEvents;
    std::map<std::uint8_t, PointStatusSummary> _PointStatuses;
    std::shared_ptr<HealthDataGroup> _UserHealthDataGroup;
    engine::Ref<ui::GameTopCenterWidget> _GameTopCenterWidget;
    engine::Ref<ControlPointUiRootView> _ControlPointUiTopRootView;
    engine::Ref<ControlPointUiView> _ControlPointUiViewResource;
};

}  // namespace fox::battle::modes
