/*
 * Declares the sets of shared data pointers through which services look at one unit. Each group
 * names its own selection of records, and the same record type can appear in several groups, as
 * HealthData does for damage and healing. The groups carry almost no logic: only HealthDataGroup
 * computes something, from its health table and sums. The pointers start out null, so a reader has
 * to check the ones it uses.
 */
#pragma once

#include <memory>

#include "battle/common/damage/GameEffects.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "runtime/Object.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

// The views of a unit that the damage, heal, stim and effect services read (IdData is the unit's id).
namespace fox::battle {

// A unit's health as the damage service and the health bar see it.
class HealthDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(HealthDataGroup, "GamePlay.Health.HealthDataGroup", matchnet::protocol::DataGroup)
public:
    // The members repeat their type names, so the types are written with their namespace: inside
    // the class the bare name means the member.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    // Null counts as a sum of 0 in Health() and Armor(); the maximum still applies.
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    // Supplies the maximum for the set named by its EquippedSetId; a set missing from its map
    // gives a maximum of 0.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<shared::protocol::AvatarData> AvatarData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::HealData> HealData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<matchnet::protocol::UIScaleData> UIScaleData;
    // Every pointer declared above is listed again here, so a new record has to be added in both
    // places to keep the list complete.
    FOX_DATA_GROUP(HealthDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(HealthData),
                   FOX_GROUP_FIELD(MaxHealthMapData), FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(AvatarData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(DeathData),
                   FOX_GROUP_FIELD(GlowData), FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(HealData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(EnemyDetectionData),
                   FOX_GROUP_FIELD(UIScaleData))

    // Current values: the maximum of the equipped set plus the sums (0 without a health table).
    float Health() const;
    // Same rule as Health(), with MaxArmor and ArmorValue(): 50 and -20 give 30, with no lower or
    // upper limit applied.
    float Armor() const;
};

// A unit as healing sees it: its health records plus its running effects. It has no Health() or
// Armor() of its own, though it holds both records that HealthDataGroup computes them from.
class HealDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(HealDataGroup, "Gameplay.Features.Healing.HealDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::HealData> HealData;
    // The lists are keyed by exact type, so HealingEffect and HealPredictionEffect entries are
    // looked up separately.
    std::shared_ptr<effects::UserEffectsData> UserEffectsData;
    FOX_DATA_GROUP(HealDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(HealthData),
                   FOX_GROUP_FIELD(MaxHealthMapData), FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(HealData), FOX_GROUP_FIELD(UserEffectsData))
};

// Brings a unit's movement and state together with its effects, among which SpeedEffect carries a
// percentage.
class SpeedStimDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(SpeedStimDataGroup, "Gameplay.Features.Buffing.SpeedStimDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<effects::UserEffectsData> UserEffectsData;
    FOX_DATA_GROUP(SpeedStimDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(StateData),
                   FOX_GROUP_FIELD(UserEffectsData))
};

// How strongly the rules for new players apply to the unit's player (0: not at all).
class FirstExperienceUnitData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(FirstExperienceUnitData, "Gameplay.Features.FirstExperience.FirstExperienceUnitData",
              rt::Object, shared::protocol::IData)
public:
    FirstExperienceUnitData() = default;
    // Explicit, so a plain float is not turned into unit data by accident.
    explicit FirstExperienceUnitData(float factor) : FirstExperienceFactor(factor) {}
    // Stays 0 unless the constructor is given a factor or a later write sets it; the value is not
    // checked against a range.
    float FirstExperienceFactor = 0;
};

// Pairs the new-player factor with the unit's team. DeathDataGroup has a pointer to the same kind
// of factor among its own records.
class FirstExperienceDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(FirstExperienceDataGroup, "Gameplay.Features.FirstExperience.FirstExperienceDataGroup",
              matchnet::protocol::DataGroup)
public:
    // The battle:: prefix is needed: the member takes the name of its type, and C++ does not let a
    // bare name change its meaning within a class.
    std::shared_ptr<battle::FirstExperienceUnitData> FirstExperienceUnitData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(FirstExperienceDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(FirstExperienceUnitData), FOX_GROUP_FIELD(TeamData))
};

// Makes the groups above known to the data group getter; once, at start-up.
void RegisterDamageDataGroups();

}  // namespace fox::battle
