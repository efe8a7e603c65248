/*
 * Builds a bare unit from a spawn record without any model or assets. Load works out who the local
 * player is, ConstructUnit uses that to fill the unit's records and hands the result to a
 * callback, and Unload destroys the scene objects made along the way. Locality is computed on
 * request from the network record, so a later change of owner takes effect without rebuilding the
 * unit.
 */
#include "battle/tests/match-flow/SpawnRecordUnitConstruction.h"

#include <exception>
#include "battle/common/signals/HeadlessPlay.h"

#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/utils/DataContainer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/OwnerData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// Without client data the local player stays unset and nothing is logged. If a lookup throws, the
// converter created on the first line is kept, so units can still get their team and name; an
// unknown local player leaves localClientId_ at -1 on a first load.
void SpawnRecordUnitConstruction::Load() {
    try {
        idConverter_ = std::make_unique<matchnet::match::MatchDataIdConverter>(_MatchData, _Logger);
        if (_ClientMatchData) {
            localClientId_ = idConverter_->GetIntClientId(_ClientMatchData->LocalPlayer);
            localTeam_ = idConverter_->GetClientTeam(_ClientMatchData->LocalPlayer);
        }
    } catch (const std::exception& e) {
        _Logger->LogError(
            std::string("SpawnRecordUnitConstruction: the local player is not in the match data: ") +
            e.what());
    }
}

void SpawnRecordUnitConstruction::Unload() {
    for (auto& root : roots_)
        if (root) engine::Object::Destroy(root.get());
    roots_.clear();
}

// Without a room nothing counts as local.
bool SpawnRecordUnitConstruction::IsLocalOwner(std::int32_t networkOwnerId) const {
    return _RoomClient && _RoomClient->LocalActorNumber() == networkOwnerId;
}

// Calls built before returning, so the caller must be ready for the unit at once. The entry needs
// a UnitId; most other fields may be absent and fall back to defaults, such as owner 0 and
// DriverType::None.
void SpawnRecordUnitConstruction::ConstructUnit(
    const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry, Built built) {
    const std::int32_t unitId = entry->UnitId->Id;
    const bool current = entry->ClientDataId && *entry->ClientDataId == localClientId_;
    std::uint8_t team = 0;
    std::string name;
    if (idConverter_ && entry->ClientDataId) {
        // An id missing from the match data is not an error here. The name is assigned last, so a
        // failure in either lookup leaves the unit with team 0 and an empty name.
        try {
            const auto& clientId = idConverter_->GetStringClientId(*entry->ClientDataId);
            team = idConverter_->GetClientTeam(clientId);
            name = clientId;
        } catch (const std::out_of_range&) {
        }
    }
    auto* root = engine::GameObject::Create("Unit " + std::to_string(unitId));
    roots_.emplace_back(root);
    auto local = std::make_shared<shared::protocol::LocalData>();
    auto network =
        std::make_shared<shared::protocol::NetworkViewData>(entry->NetworkViewId, entry->NetworkOwnerId);
    // Locality follows the unit's network view, which moves with its owner.
    std::weak_ptr<shared::protocol::NetworkViewData> weakNetwork = network;
    // The weak pointer makes the unit non-local once its network record is gone or has no owner.
    // The service is captured as a plain pointer and must therefore outlive any use of this
    // function.
    local->_IsLocal = [this, weakNetwork] {
        auto n = weakNetwork.lock();
        return n && n->OwnerId && IsLocalOwner(*n->OwnerId);
    };
    // Copied so that the team check below captures a value and does not depend on the service.
    const std::uint8_t localTeam = localTeam_;
    // The id record has to stay first, because datas[0] is put on the scene object below. The unit
    // starts as not spawned, which leaves placing it to the spawn service.
    shared::protocol::CompositeData::DataList datas{
        std::make_shared<shared::protocol::IdIntData>(unitId),
        std::make_shared<shared::protocol::LookRotationData>(),
        network,
        std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitSceneData>(root)),
        std::make_shared<shared::protocol::OwnerData>(entry->OwnerId.value_or(0)),
        local,
        std::make_shared<shared::protocol::DriverData>(
            100, SpawnDriverType(entry->DriverType.value_or(shared::protocol::DriverType::None), current)),
        std::make_shared<shared::protocol::SpawnedData>(false),
        std::make_shared<shared::protocol::TeamData>(team, [team, localTeam] { return team == localTeam; }),
        std::make_shared<shared::protocol::NameData>(name),
        std::make_shared<shared::protocol::AvatarData>(0),
        std::make_shared<shared::protocol::DeathData>(false),
        std::make_shared<shared::protocol::CurrentClientData>(current),
        std::make_shared<shared::protocol::PhotonData>(),
        std::make_shared<shared::protocol::StateData>(),
        std::make_shared<shared::protocol::PersonData>(current),
    };
    // Puts id and locality on the scene object itself, for code that meets only the object, such
    // as a spawn point's trigger.
    auto* container = root->AddComponent<DataContainer>();
    container->AddData(datas[0]);
    container->AddData(local);
    // Moving empties the list, so this has to come after datas[0] has been read.
    auto unit = std::make_shared<shared::protocol::UnitData>(std::move(datas));
    built(unit);
}

// Updates the existing records in place and skips any the unit lacks. Locality needs no update of
// its own, since it reads the network owner written here. The driver type is stored as given,
// without the SpawnDriverType step that ConstructUnit applies.
void SpawnRecordUnitConstruction::ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup& unit,
                                                        std::int32_t ownerId,
                                                        shared::protocol::DriverType driverType,
                                                        std::int32_t networkOwnerId) {
    if (unit.OwnerData) unit.OwnerData->Owner = ownerId;
    if (unit.DriverData) unit.DriverData->DriverType = driverType;
    if (unit.NetworkViewData) unit.NetworkViewData->OwnerId = networkOwnerId;
}

}  // namespace fox::battle
