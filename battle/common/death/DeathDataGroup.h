/*
 * Gathers the records that the death view controllers read and change when a unit dies or comes
 * back. The controllers share the group by pointer and test records such as PhotonData and
 * PersonData for null, since a unit need not have them all. The damage groups' header is included
 * for FirstExperienceUnitData, which is declared there.
 */
#pragma once

#include <memory>

#include "battle/common/damage/DamageDataGroups.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// A unit as the death views see it (IdData is the unit's id; PhotonData its observed network views).
class DeathDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(DeathDataGroup, "GamePlay.Death.DeathDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<::fox::matchnet::protocol::AnimatorsData> AnimatorsData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    // Read in the controllers' constructors to find the root view and not again later, so it has
    // to be filled before they are created.
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::SpawnedData> SpawnedData;
    // When missing, the unit counts as not local while the ragdoll is applied.
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    // Its PhotonViews are gone through on death and on return to life, to switch the character
    // network controllers off and on.
    std::shared_ptr<shared::protocol::PhotonData> PhotonData;
    // Takes the first-person flag, which is cleared on death and later set again from
    // CurrentClientData.
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    // Gives the ragdoll its push; without a DirectionalForce the push is zero.
    std::shared_ptr<shared::protocol::DamagePushData> DamagePushData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<::fox::matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<::fox::battle::FirstExperienceUnitData> FirstExperienceUnitData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    // Each pointer above appears here too; a new one needs its own entry.
    FOX_DATA_GROUP(DeathDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(AnimatorsData), FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(SpawnedData), FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(PhotonData), FOX_GROUP_FIELD(PersonData), FOX_GROUP_FIELD(DamagePushData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(CharacterControllerData),
                   FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(FirstExperienceUnitData),
                   FOX_GROUP_FIELD(TeamData))
};

// The death, ragdoll and immortality groups with the getter (the latter two are the protocol's).
void RegisterDeathDataGroups();

}  // namespace fox::battle
