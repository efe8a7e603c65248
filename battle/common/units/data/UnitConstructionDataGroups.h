/*
 * Defines the model set that unit construction compares and passes around, and the groups through
 * which model swapping, melee, bots and animation syncing reach a unit's records. A model set is a
 * plain value compared by content, while the groups hold shared pointers to live records. Both
 * meet in ItemEquipmentData, which is instantiated once over the model set and once over a shared
 * weapon record. Groups built on DataGroup name it in their field list; the two built directly on
 * rt::Object and IDataGroup have no base entry.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// One body part of a model set: the model's and its material's resource paths.
struct BodyPartConstructionData {
    std::string PartPath;
    std::string MatPath;
    // Compares both paths character by character, so the same model with another material counts
    // as a different part.
    bool operator==(const BodyPartConstructionData&) const = default;
};

// A model set, equal to another by its parts; the empty value has no parts list.
struct UnitModelConstructorData {
    FOX_STRUCT(UnitModelConstructorData, "MainMenu.Constructors.UnitModelConstructorData")
    std::optional<std::vector<BodyPartConstructionData>> TemplatePaths;
    // The order of the parts matters: a set listing parts A, B is not equal to one listing B, A.
    // Two sets without a list are equal, but a set without a list differs from one whose list has
    // no elements.
    bool operator==(const UnitModelConstructorData&) const = default;
    // Tests whether a list is present, not how long it is: a default-made value is empty, while
    // one that holds a list of zero parts is not. Check this before reading through TemplatePaths.
    bool IsEmpty() const { return !TemplatePaths.has_value(); }
};

using BodyItemEquipmentData = matchnet::protocol::ItemEquipmentData<UnitModelConstructorData>;
using WeaponItemEquipmentData =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

// What the in-hand model swap reads of a unit.
class BodyEquipmentDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(BodyEquipmentDataGroup, "GamePlay.Construction.BodyEquipmentDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    // Equipment over model sets, unlike the member of the same name in MeleeDataGroup, which is
    // over weapon records; the two pointer types do not convert into each other.
    std::shared_ptr<BodyItemEquipmentData> ItemEquipmentData;
    FOX_DATA_GROUP(BodyEquipmentDataGroup, FOX_GROUP_FIELD(SelectedEquipmentData),
                   FOX_GROUP_FIELD(ItemEquipmentData))
};

// What melee reads of a unit: who controls it, what it has selected and equipped, its animators,
// its shooting record and where it stands.
class MeleeDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(MeleeDataGroup, "Gameplay.Features.Melee.MeleeDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    std::shared_ptr<WeaponItemEquipmentData> ItemEquipmentData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    // Position and Rotation in this record are functions, so call them when the value is needed
    // instead of keeping an old result. With their defaults they return {0, 0, 0} and {0, 0, 0,
    // 1}, so a zero position alone does not prove that the unit stands at the origin.
    std::shared_ptr<battle::TransformData> TransformData;
    FOX_DATA_GROUP(MeleeDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(SelectedEquipmentData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(AnimatorsData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(TransformData))
};

// A unit's place, death record and team, for the bots.
class DeathAgentDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(DeathAgentDataGroup, "Gameplay.Features.Bots.DeathAgentDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<battle::TransformData> TransformData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(DeathAgentDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(TransformData), FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(TeamData))
};

// The same as DeathAgentDataGroup without the death record, so a reader of this group cannot tell
// from it whether the unit is dead.
class PositionAgentDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(PositionAgentDataGroup, "Gameplay.Features.Bots.PositionAgentDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<battle::TransformData> TransformData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(PositionAgentDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(TransformData), FOX_GROUP_FIELD(TeamData))
};

class MovementAnimationSyncDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(MovementAnimationSyncDataGroup, "GamePlay.Animations.MovementAnimationSyncDataGroup",
              rt::Object, shared::protocol::IDataGroup)
public:
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    // Holds the engine controller as a handle object; CharacterControllerOf reads it back and
    // gives null if the record is missing, holds none, or the controller was destroyed.
    std::shared_ptr<matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    FOX_DATA_GROUP(MovementAnimationSyncDataGroup, FOX_GROUP_FIELD(AnimatorsData),
                   FOX_GROUP_FIELD(CharacterControllerData), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(ViewData))
};

}  // namespace fox::battle
