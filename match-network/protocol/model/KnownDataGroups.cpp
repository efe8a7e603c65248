// The groups this folder knows, in the order the getter tests a group type against them.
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
#include "match-network/protocol/model/UnitStateDataGroup.h"

namespace fox::protocol {

std::vector<DataGroupGetter::KnownGroup> DataGroupGetter::KnownDataGroups() {
    return {
        Known<EquipableDataGroup>(),      Known<EquipmentItemDataGroup>(),
        Known<LevelDataGroup>(),          Known<DefinitionsGroup>(),
        Known<CaseDataGroup>(),           Known<CardItemDataGroup>(),
        Known<ImmortalityDataGroup>(),    Known<RewardItemDataGroup>(),
        Known<RewardSplitDataGroup>(),    Known<MiniMapDataGroup>(),
        Known<InventoryDataGroup>(),      Known<UnitStateDataGroup>(),
        Known<AvatarDataGroup>(),         Known<InputGroup>(),
        Known<DamagePushDataGroup>(),     Known<DamageSourceDataGroup>(),
        Known<DamageReceiverDataGroup>(), Known<HealthFeedBackDataGroup>(),
        Known<RagdollDataGroup>(),        Known<SpendGroup>(),
        Known<CameraDataGroup>(),         Known<TpsCameraTargetDataGroup>(),
        Known<SwitchWeaponDataGroup>(),   Known<PersonDataGroup>(),
        Known<SpawnDataGroup>(),
    };
}

}  // namespace fox::protocol
