/*
 * Gathers the records of one unit that bot code works with into a single group of shared pointers.
 * States, transitions and actions of a brain receive the same group, so a write by one, such as
 * the look inputs, is seen by the others. Any of the pointers may be null, hence the checks in the
 * helper methods and in the callers. RegisterBotDataGroups has to run before the getter is asked
 * for the group.
 */
#pragma once

#include <memory>

#include "battle/common/units/data/UnitRecords.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/NavigationData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::ai {

// How every piece of bot code sees a unit (IdData is the unit's id).
class BotControlDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(BotControlDataGroup, "GamePlay.AI.BotControlDataGroup", matchnet::protocol::DataGroup)
public:
    // Each field but MaxHealthMapData bears the name of its own type, which it hides inside the
    // class; the types are therefore written with their namespace, and a new field named this way
    // needs the same.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::NavigationData> NavigationData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::BotData> BotData;
    std::shared_ptr<battle::BotItems> BotItems;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    // Holds the maxima by equipment set together with the equipped set's id; MaxHealth and
    // MaxArmor look them up here, not in HealthData.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<battle::BotSelectedConfigData> BotSelectedConfigData;
    // Repeats the fields above by name, so a field added to the class must be added here too for
    // the group to know it.
    FOX_DATA_GROUP(BotControlDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(GroundData), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(NavigationData),
                   FOX_GROUP_FIELD(LookRotationData), FOX_GROUP_FIELD(ItemEquipmentData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(BotData), FOX_GROUP_FIELD(BotItems),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(EnemyDetectionData),
                   FOX_GROUP_FIELD(BotSelectedConfigData))

    bool IsDead() const { return DeathData && DeathData->IsDead; }
    // The bot's configuration; null before one is chosen or without the record.
    std::shared_ptr<BotDataConfig> Config() const {
        // Null has two causes, a missing record or a record whose own Config() is null;
        // CreateCombatBrain passes the result on to the behaviours without a check.
        return BotSelectedConfigData ? BotSelectedConfigData->Config() : nullptr;
    }
    // The equipped set's maximum health and armour, zero without a table entry.
    float MaxHealth() const;
    float MaxArmor() const;
    // The unit's root object, the transform of its camera host view and of its root (null when absent).
    engine::GameObject* Root() const;
    // Goes through Root(), so it is null whenever the view record or its root object is absent.
    engine::Transform* CameraTransform() const;
    engine::Transform* RootTransform() const;
};

// Makes the group known to the data group getter; once, at start-up.
void RegisterBotDataGroups();

}  // namespace fox::battle::ai
