// The groups this folder knows, in the order the getter tests a group type against them.
#include "match-network/protocol/model/AimDataGroup.h"
#include "match-network/protocol/model/AvatarDataGroup.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "match-network/protocol/model/CardItemDataGroup.h"
#include "match-network/protocol/model/CaseDataGroup.h"
#include "match-network/protocol/model/DamagePushDataGroup.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DamageSourceDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/DefinitionsGroup.h"
#include "match-network/protocol/model/EquipableDataGroup.h"
#include "match-network/protocol/model/EquipmentDisplayDataGroup.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/HealthFeedBackDataGroup.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "match-network/protocol/model/InputGroup.h"
#include "match-network/protocol/model/InventoryDataGroup.h"
#include "match-network/protocol/model/LevelDataGroup.h"
#include "match-network/protocol/model/MiniMapDataGroup.h"
#include "match-network/protocol/model/PersonDataGroup.h"
#include "match-network/protocol/model/RagdollDataGroup.h"
#include "match-network/protocol/model/RewardItemDataGroup.h"
#include "match-network/protocol/model/RewardSplitDataGroup.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/model/SpendGroup.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "match-network/protocol/model/TpsCameraTargetDataGroup.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/model/UnitStateDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"

namespace fox::matchnet::protocol {

// Builds a new list on each call, with one entry per type made through Known<T>, which is why
// every group named here has its header included above. The list holds 29 entries and no type
// twice. Because testing follows this order, a request that two entries could both answer would
// meet the earlier one first, so moving or inserting an entry can change a result. A FOX_TYPE line
// in Types.cpp does not put a group here: GunDefGroup has such a line and no entry in this list.
std::vector<DataGroupGetter::KnownGroup> DataGroupGetter::KnownDataGroups() {
    std::vector<KnownGroup> known;
    known.push_back(Known<EquipableDataGroup>());
    known.push_back(Known<EquipmentItemDataGroup>());
    // LevelDataGroup, like RewardItemDataGroup and SpawnDataGroup further down, derives from
    // rt::Object and IDataGroup directly, so code that walks this list cannot count on a DataGroup
    // base.
    known.push_back(Known<LevelDataGroup>());
    known.push_back(Known<DefinitionsGroup>());
    known.push_back(Known<CaseDataGroup>());
    known.push_back(Known<CardItemDataGroup>());
    known.push_back(Known<ImmortalityDataGroup>());
    known.push_back(Known<RewardItemDataGroup>());
    known.push_back(Known<RewardSplitDataGroup>());
    known.push_back(Known<MiniMapDataGroup>());
    known.push_back(Known<InventoryDataGroup>());
    known.push_back(Known<UnitStateDataGroup>());
    known.push_back(Known<AvatarDataGroup>());
    known.push_back(Known<InputGroup>());
    known.push_back(Known<DamagePushDataGroup>());
    known.push_back(Known<DamageSourceDataGroup>());
    known.push_back(Known<DamageReceiverDataGroup>());
    known.push_back(Known<HealthFeedBackDataGroup>());
    known.push_back(Known<RagdollDataGroup>());
    known.push_back(Known<SpendGroup>());
    known.push_back(Known<CameraDataGroup>());
    known.push_back(Known<TpsCameraTargetDataGroup>());
    known.push_back(Known<SwitchWeaponDataGroup>());
    known.push_back(Known<PersonDataGroup>());
    known.push_back(Known<SpawnDataGroup>());
    known.push_back(Known<WeaponDataGroup>());
    known.push_back(Known<EquipmentDisplayDataGroup>());
    known.push_back(Known<AimDataGroup>());
    // The last entry tested. It carries an InventorySharedData just as InventoryDataGroup does,
    // but neither class derives from the other, so the two entries stand for separate types.
    known.push_back(Known<UnitEquipmentDataGroup>());
    // Returned by value, so a caller may change its copy without affecting later calls.
    return known;
}

}  // namespace fox::matchnet::protocol
