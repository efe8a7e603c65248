/*
 * Turns the server's mode snapshots into units standing in the scene. Snapshot entries go to
 * HandleEntry, which either starts a construction that ends in OnBuilt or updates a unit the
 * context already knows; both ways lead to PlaceUnit when the unit spawns. Placing a unit also
 * subscribes to its point, so that OnPointFree can report to the server when the point is left.
 * _Building holds the ids under construction and _SpawnedUnits the finished units, both keyed by
 * the entry's unit id. In the other direction, a spawn intent becomes a request that carries a
 * network view id.
 */
#include "battle/match-flow/spawn/SpawnClientContextService.h"

#include <optional>

#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/units/data/UnitRecords.h"

#include <exception>
#include <stdexcept>

#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/match-flow/spawn/UnitCompositeData.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Quaternion.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/LeaveSpawnPointNetworkSignal.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"
#include "shared-logic/data/CameraRecoilData.h"

namespace fox::battle {

namespace {

// The room service's own view numbers per player: a player's views are its actor number × this plus
// a running number.
constexpr std::int32_t ViewsPerPlayer = 1000;

}  // namespace

void SpawnClientContextService::Load() {
    // These five are used later without a null check, so a missing one stops the load here. The
    // spawn settings and the room client are left out of the test because their users handle null
    // themselves.
    if (!_MatchData || !_MessageSender || !_ConstructionGameContextService || !_GameState ||
        !_ClientMatchData)
        throw std::logic_error(
            "SpawnClientContextService loaded without its match data, sender, unit construction, "
            "server state or client match data");
    try {
        // On failure the converter stays null and the service still loads: ClientTextId then gives
        // an empty text, and OnSpawnIntent logs an error and sends no request.
        idConverter_ = std::make_unique<matchnet::match::MatchDataIdConverter>(_MatchData, _Logger);
    } catch (const std::exception& e) {
        _Logger->LogError(std::string("SpawnClientContextService: the match data's ids cannot be read: ") +
                          e.what());
    }
    // The generic lambda lets one handler serve the snapshot signal of each mode; OnSnapshot is a
    // template for the same reason.
    matchnet::SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& signal) {
        if (signal && signal->Snapshot) OnSnapshot(*signal->Snapshot);
    });
    _SignalBus->Subscribe<SpawnIntentSignal>([this](const SpawnIntentSignal&) { OnSpawnIntent(); }, this);
    _Loaded = true;
}

void SpawnClientContextService::Unload() {
    // A construction may finish after the unload. Its callback tests this flag and then leaves the
    // unit alone.
    _Loaded = false;
    // The callbacks behind these handles capture this as a raw pointer, so the handles are dropped
    // here and do not wait for the destructor.
    _PointSubscriptions.clear();
}

// Lists the scene's spawn groups, with the position in the list as the id. A null group still gets
// an entry, so groups A, null, B come out with ids 0, 1 and 2, the same numbers GetSpawnPoint
// takes as groupId. Without spawn settings the list is empty, not null.
SpawnClientContextService::DataType SpawnClientContextService::Data() const {
    auto list = std::make_shared<std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>>>();
    if (!_SpawnSettings) return list;
    for (std::size_t i = 0; i < _SpawnSettings->Groups.size(); ++i) {
        const auto& group = _SpawnSettings->Groups[i];
        auto data = std::make_shared<matchnet::match::SpawnGroupData>();
        data->Id = static_cast<std::uint8_t>(i);
        if (group) {
            data->DefaultTeam = group->DefaultTeamOwner;
            data->PointsAmount = static_cast<std::uint8_t>(group->SpawnPoints.size());
        }
        list->push_back(std::move(data));
    }
    return list;
}

SpawnPointObserver* SpawnClientContextService::GetSpawnPoint(std::int32_t groupId,
                                                             std::int32_t pointIndex) const {
    const std::string which =
        "spawn group " + std::to_string(groupId) + ", point " + std::to_string(pointIndex);
    // The sign is tested before the cast to an unsigned index, and the slot itself may be null, so
    // both are checked before the group is used.
    if (!_SpawnSettings || groupId < 0 ||
        static_cast<std::size_t>(groupId) >= _SpawnSettings->Groups.size() ||
        !_SpawnSettings->Groups[static_cast<std::size_t>(groupId)]) {
        _Logger->LogError("SpawnClientContextService: the scene has no " + which);
        return nullptr;
    }
    const auto& points = _SpawnSettings->Groups[static_cast<std::size_t>(groupId)]->SpawnPoints;
    if (pointIndex < 0 || static_cast<std::size_t>(pointIndex) >= points.size() ||
        !points[static_cast<std::size_t>(pointIndex)]) {
        _Logger->LogError("SpawnClientContextService: the scene has no " + which);
        return nullptr;
    }
    // A valid point object may still lack the observer component; the caller gets null for that
    // too, with an error of its own.
    auto* observer = points[static_cast<std::size_t>(pointIndex)]->GetComponent<SpawnPointObserver>();
    if (!observer) _Logger->LogError("SpawnClientContextService: no SpawnPointObserver at " + which);
    return observer;
}

template <class T>
void SpawnClientContextService::OnSnapshot(const T& snapshot) {
    // A snapshot without spawn records changes nothing; units already built stay as they are.
    if (!snapshot.SpawnableSnapshots) return;
    // A copy: handling an entry may build a unit at once and announce it.
    const auto entries = *snapshot.SpawnableSnapshots;
    for (const auto& entry : entries)
        if (entry) HandleEntry(entry);
}

// Brings one unit in line with its server record. An unknown unit is only sent to construction; a
// known one is compared field by field, so a repeated, unchanged entry places nothing and fires no
// signal.
void SpawnClientContextService::HandleEntry(
    const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry) {
    // Spawned only has to be present here, not true: a unit listed before its spawn is built as
    // well.
    if (!entry->Spawned || !entry->OwnerId || !entry->UnitId) return;
    const std::int32_t unitId = entry->UnitId->Id;
    auto group = _Context->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(unitId);
    if (!group) {
        // A unit still being built is not built twice when the next snapshot comes first.
        if (!_Building.insert(unitId).second) return;
        // A weak pointer, so that a pending construction does not keep the service alive. The
        // entry is captured as a shared pointer and outlives the snapshot it came from.
        std::weak_ptr<SpawnClientContextService> self =
            std::static_pointer_cast<SpawnClientContextService>(shared_from_this());
        // The id must be in _Building before this call, because the callback may run before it
        // returns and OnBuilt takes the id out again.
        _ConstructionGameContextService->ConstructUnit(entry, [self, entry](const auto& unit) {
            if (auto service = self.lock(); service && service->_Loaded) service->OnBuilt(entry, unit);
        });
        return;
    }
    // A known unit without a view has nothing to place or hand over, and after the end of the game
    // units keep their last state.
    if (!group->ViewData || !group->ViewData->_ViewData || _GameState->EndGame()) return;
    // Only a change of the flag counts. From false to true the unit is placed on its point; from
    // true to false the new value is just stored, which lets the next spawn be seen as a change
    // again.
    if (group->SpawnedData && group->SpawnedData->IsSpawned != *entry->Spawned) {
        group->SpawnedData->IsSpawned = *entry->Spawned;
        if (*entry->Spawned) PlaceUnit(*group, *entry);
    }
    // Null while the unit has no entry in _SpawnedUnits, which OnBuilt fills as its last step. The
    // signals below need the unit, the locality changes only need the group.
    auto unit = [&]() -> std::shared_ptr<shared::protocol::UnitData> {
        auto it = _SpawnedUnits.find(unitId);
        return it == _SpawnedUnits.end() ? nullptr : it->second;
    }();
    // The conversion of the driver type depends on whether this is the local player's unit. An
    // entry without a driver type gives no value, which means "no change" and not "no driver".
    const bool current = group->CurrentClientData && group->CurrentClientData->IsCurrent();
    const auto driver =
        entry->DriverType ? std::optional(SpawnDriverType(*entry->DriverType, current)) : std::nullopt;
    if (driver && group->DriverData && group->DriverData->DriverType != *driver) {
        _ConstructionGameContextService->ApplyDrivableLocality(*group, *entry->OwnerId, *driver,
                                                               entry->NetworkOwnerId.value_or(0));
        if (unit) {
            _SignalBus->FireSignal(ChangeDriverSignal{unit});
        } else {
            _Logger->LogError("Cant fire ChangeDriverSignal for: " + std::to_string(unitId) + " ");
        }
    }
    // View owner and unit owner are compared apart from the driver, since either can change while
    // the driver stays the same. A group lacking one of these components counts as different.
    const bool sameView = group->NetworkViewData && group->NetworkViewData->OwnerId == entry->NetworkOwnerId;
    const bool sameOwner = group->OwnerData && group->OwnerData->Owner == *entry->OwnerId;
    if (sameView && sameOwner) return;
    // An entry that names no driver keeps the group's present driver type, or None when the group
    // has no driver data, so a change of owner alone does not alter the driver.
    _ConstructionGameContextService->ApplyDrivableLocality(
        *group, *entry->OwnerId,
        driver.value_or(group->DriverData ? group->DriverData->DriverType
                                          : shared::protocol::DriverType::None),
        entry->NetworkOwnerId.value_or(0));
    if (unit) _SignalBus->FireSignal(ChangeMasterSignal{unit});
}

// Ends a construction: registers the unit with the context, places it if it has spawned, then
// announces it.
void SpawnClientContextService::OnBuilt(
    const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry,
    const std::shared_ptr<shared::protocol::UnitData>& unit) {
    // Erased before the null check, so that a construction that gave no unit can be tried again
    // with a later snapshot.
    _Building.erase(entry->UnitId->Id);
    if (!unit) return;
    auto composite = std::make_shared<UnitCompositeData>(unit);
    // Asked again because the context may have received this unit while the construction ran; a
    // second composite for the same id is not added.
    if (!_Context->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(entry->UnitId->Id))
        _Context->AddData({composite});
    // Taken from the composite and not from the context, so the group is at hand whether or not
    // the composite was added.
    auto group = core::ObjectCast<matchnet::protocol::SpawnDataGroup>(
        composite->GetDataGroup(rt::TypeOf<matchnet::protocol::SpawnDataGroup>()));
    // The host lists units before their spawn: those have no point to stand on yet.
    if (group && entry->Spawned.value_or(false)) PlaceUnit(*group, *entry);
    // Fired after the placement, so listeners find a spawned unit already at its point. The unit
    // enters _SpawnedUnits only after they have run, and an entry already there is kept.
    _SignalBus->FireSignal(std::make_shared<DataCreatedSignal>(unit));
    _SpawnedUnits.try_emplace(entry->UnitId->Id, unit);
}

void SpawnClientContextService::PlaceUnit(const matchnet::protocol::SpawnDataGroup& group,
                                          const matchnet::protocol::SpawnableDataSnapshot& entry) {
    // The stand-in construction's view or the unit construction's.
    engine::GameObject* unitRoot = nullptr;
    if (auto scene = group.ViewData ? group.ViewData->CastView<UnitSceneData>() : nullptr)
        unitRoot = scene->Root.get();
    else if (auto view = group.ViewData ? group.ViewData->CastView<UnitViewData>() : nullptr)
        unitRoot = view->Root.get();
    // Without a root object nothing is done at all: no point gets an owner and the spawned flag is
    // left as it was.
    if (!unitRoot) return;
    // A missing or unknown point leaves the unit where it stands, but the code goes on to the
    // spawned flag below, so the same spawn is not placed again by the next entry.
    if (!entry.SpawnGroup || !entry.SpawnPoint) {
        _Logger->LogError("SpawnClientContextService: unit " + std::to_string(entry.UnitId->Id) +
                          " spawned without a spawn group or point");
    } else if (auto* point = GetSpawnPoint(*entry.SpawnGroup, *entry.SpawnPoint)) {
        // The point keeps the owner's text id, which comes back in OnPointFree as the id sent to
        // the server.
        point->SetOwner(entry.UnitId->Id, ClientTextId(entry.ClientDataId));
        // Keyed by point, so placing another unit on the same point replaces the former handle and
        // one leaving is not reported twice.
        _PointSubscriptions[point] =
            point->OnPointFree.Subscribe([this](const std::string& clientId, SpawnPointObserver* observer) {
                OnPointFree(clientId, observer);
            });
        auto* root = unitRoot->transform();
        root->set_position(point->transform()->position());
        root->set_rotation(point->transform()->rotation());
        // Both rotations are replaced with new objects, so angles from before the spawn do not
        // carry over. The camera starts at the point's yaw and looks the way the unit faces.
        if (group.LookRotationData) {
            auto& look = *group.LookRotationData;
            look.FreeRotation = true;
            look.GameCameraRotation = std::make_shared<shared::protocol::GameCameraRotation>();
            look.DeltaRecoilRotation = std::make_shared<shared::protocol::GameCameraRotation>();
            look.GameCameraRotation->SetHorizontalAngle(point->transform()->rotation().eulerAngles().y);
        }
        if (group.CurrentClientData && group.CurrentClientData->IsCurrent()) {
            const auto p = root->position();
            core::ConsoleLog::Log(
                "The local unit " + std::to_string(entry.UnitId->Id) + " is placed at spawn group " +
                std::to_string(*entry.SpawnGroup) + ", point " + std::to_string(*entry.SpawnPoint) + " (" +
                std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
        }
    }
    if (group.SpawnedData && entry.Spawned) group.SpawnedData->IsSpawned = *entry.Spawned;
}

// Reports a left point once per placement. The handle is taken out of the map first, so the point
// is not heard again until a unit is placed on it anew.
void SpawnClientContextService::OnPointFree(const std::string& clientId, SpawnPointObserver* observer) {
    // The handle is destroyed after this call returns: the event's invocation holds its own list.
    rt::ScopedSubscription handle;
    if (auto it = _PointSubscriptions.find(observer); it != _PointSubscriptions.end()) {
        handle = std::move(it->second);
        _PointSubscriptions.erase(it);
    }
    _MessageSender->SendNetworkSignal(
        std::make_shared<matchnet::protocol::LeaveSpawnPointNetworkSignal>(clientId), true, true);
}

// Gives an empty text when the entry has no client, the converter is missing or the id is unknown;
// only the unknown id is logged.
std::string SpawnClientContextService::ClientTextId(const std::optional<std::int32_t>& clientDataId) const {
    if (!clientDataId || !idConverter_) return {};
    try {
        return idConverter_->GetStringClientId(*clientDataId);
    } catch (const std::out_of_range&) {
        _Logger->LogError("SpawnClientContextService: no client " + std::to_string(*clientDataId));
        return {};
    }
}

std::int32_t SpawnClientContextService::AllocateViewId() {
    const std::int32_t actor = _RoomClient ? _RoomClient->LocalActorNumber() : 0;
    // For actor 3 the first two calls give 3001 and 3002. The counter is raised before use, so
    // number 0 of a player is not handed out; without a room client the actor counts as 0.
    return actor * ViewsPerPlayer + ++lastViewNumber_;
}

void SpawnClientContextService::OnSpawnIntent() {
    std::shared_ptr<matchnet::protocol::SpawnDataGroup> local;
    // Looks for the local player's group among the units built so far; the first match is enough.
    for (const auto& group : _Context->GetDataGroups<matchnet::protocol::SpawnDataGroup>())
        if (group->CurrentClientData && group->CurrentClientData->IsCurrent()) {
            local = group;
            break;
        }
    std::int32_t viewId = 0;
    // A unit that already has a view id is asked for under that id again, so a new number is used
    // up only when there is none. A local group without a view id gets a new one without an error.
    if (local && local->NetworkViewData && local->NetworkViewData->ViewId) {
        viewId = *local->NetworkViewData->ViewId;
    } else {
        if (!local) _Logger->LogError("There is no spawned local unit: a new view id is allocated");
        viewId = AllocateViewId();
    }
    auto request = std::make_shared<matchnet::protocol::ClientsSpawnRequestSignal>();
    try {
        request->UnitId =
            idConverter_ ? idConverter_->GetIntUnitId("UNIT_" + _ClientMatchData->LocalPlayer) : nullptr;
    } catch (const std::out_of_range&) {
        request->UnitId = nullptr;
    }
    if (!request->UnitId) {
        _Logger->LogError("SpawnClientContextService: no unit of the local player " +
                          _ClientMatchData->LocalPlayer);
        return;
    }
    request->NetworkViewId = viewId;
    request->IsBot = false;
    _MessageSender->SendNetworkSignal(request, true, false);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::SpawnClientContextService)
