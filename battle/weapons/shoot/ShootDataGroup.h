/*
 * Bundles pointers to the separate pieces of one unit's state, so that code dealing with its shots
 * reaches them through a single object. The class adds no logic of its own: it declares the
 * pointers and then names them again in a macro for the data-group machinery. Because the pointers
 * are shared, a change made to a piece elsewhere is seen through the group as well.
 */
#pragma once

#include <memory>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/damage/GameEffects.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::weapons {

// What a unit's shots read of it.
class ShootDataGroup : public matchnet::protocol::DataGroup {
    // The quoted name is a literal of its own and does not follow the C++ namespace, so moving the
    // class leaves it unchanged.
    FOX_CLASS(ShootDataGroup, "GamePlay.Shooting.ShootDataGroup", matchnet::protocol::DataGroup)
public:
    // The field has the name of its type, which is why the type is written with its namespace:
    // inside the class the bare name means the pointer. A pointer starts out null until something
    // fills it.
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::ExperienceData> ExperienceData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    // Here the field name is shorter than the type name, and the macro list below goes by the
    // field name.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::AutoShootData> AutoShootData;
    std::shared_ptr<shared::protocol::BotData> BotData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<effects::UserEffectsData> UserEffectsData;
    std::shared_ptr<WeaponItemEquipmentData> ItemEquipmentData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<battle::FirstExperienceUnitData> FirstExperienceUnitData;
    // Names the same 19 fields in the same order as the declarations above. A new field has to be
    // added in both places: one that is only declared still compiles, but the macro is never told
    // of it.
    FOX_DATA_GROUP(ShootDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(ExperienceData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(TeamData),
                   FOX_GROUP_FIELD(InventorySharedData), FOX_GROUP_FIELD(MaxHealthMapData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(GlowData), FOX_GROUP_FIELD(AutoShootData),
                   FOX_GROUP_FIELD(BotData), FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(PersonData),
                   FOX_GROUP_FIELD(UserEffectsData), FOX_GROUP_FIELD(ItemEquipmentData),
                   FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(FirstExperienceUnitData))
};

// Registers the group with the getter (before the battle's first lookup).
void RegisterShootDataGroups();

}  // namespace fox::battle::weapons
