/*
 * Brings together the records that weapon code reads or changes for one unit, so that code can
 * take one object instead of some thirty separate ones. The group has no logic of its own: it
 * holds shared pointers and lists them for the data group macro. Writing through a pointer changes
 * the record for every holder, while assigning a pointer redirects this view alone. A record stays
 * alive at least as long as a group points to it.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/ABData.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AimFOVData.h"
#include "shared-logic/data/AimSensitivityData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/CameraRecoilData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/GunRecoilData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/SwitchGunData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

// The weapon code's view over one unit's records, which it shares with every other view of the unit.
class WeaponDataGroup : public DataGroup {
    // The base is DataGroup itself and not ValueDataGroup, so the id-based equality and hash of
    // that template do not apply to this class.
    FOX_CLASS(WeaponDataGroup, "GamePlay.Weapons.WeaponDataGroup", DataGroup)
public:
    // Every pointer declared here starts out null and the class has no constructor that fills
    // them, so a record can be used only after something has set its pointer.
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    // This record, LocalData and CurrentData have the same three types that UnitStateDataGroup
    // holds.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<shared::protocol::CameraRecoilData> CameraRecoilData;
    // ShootData carries IsAiming, and MoveData below carries IsCrouching and IsTackling;
    // UnitStateMultipliers reads these flags through its own AimDataGroup to choose recoil
    // factors.
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::AutoShootData> AutoShootData;
    std::shared_ptr<shared::protocol::MeleeGamePlayData> MeleeGamePlayData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::AimSensitivityData> AimSensitivityData;
    // The one templated record of the group, instantiated here for shared pointers to
    // WeaponConstructData. Inside the class the plain name means this member, so the type has to
    // be reached through its namespace.
    std::shared_ptr<matchnet::protocol::ItemEquipmentData<std::shared_ptr<WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<matchnet::protocol::EquipmentsInventoryData> EquipmentsInventoryData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::AimFOVData> AimFOVData;
    std::shared_ptr<shared::protocol::GunRecoilData> GunRecoilData;
    std::shared_ptr<shared::protocol::SwitchGunData> SwitchGunData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    // The only member whose name differs from its type: UnitStateDataGroup calls its
    // CurrentClientData record by the type's name, so code moved between the two groups must
    // change the name.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<matchnet::protocol::ABData> ABData;
    // The list repeats the members in their order of declaration, after the fields of the
    // DataGroup base. A new record needs both a member above and an entry here, since the macro
    // sees only what it is given.
    FOX_DATA_GROUP(WeaponDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LookRotationData),
                   FOX_GROUP_FIELD(AimAssistanceData), FOX_GROUP_FIELD(CameraRecoilData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(MeleeGamePlayData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(AimSensitivityData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(EquipmentsInventoryData),
                   FOX_GROUP_FIELD(SelectedEquipmentData), FOX_GROUP_FIELD(GlowData),
                   FOX_GROUP_FIELD(AimFOVData), FOX_GROUP_FIELD(GunRecoilData),
                   FOX_GROUP_FIELD(SwitchGunData), FOX_GROUP_FIELD(AnimatorsData),
                   FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(EnemyDetectionData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(PersonData), FOX_GROUP_FIELD(NameData),
                   FOX_GROUP_FIELD(CharacterControllerData), FOX_GROUP_FIELD(ABData))
};

}  // namespace fox::matchnet::protocol
