/*
 * Gathers sixteen separate components into one group, so that code handling a spawn can reach id,
 * views, ownership, team, person and state through a single object. The class only holds shared
 * pointers and has no logic of its own; changing a component through the group changes it for
 * everyone who holds the same one.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IDataGroup.h"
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

namespace fox::matchnet::protocol {

class SpawnDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    // The quoted name is a plain string, independent of the C++ namespace; renaming or moving the
    // class does not change it.
    FOX_CLASS(SpawnDataGroup, "GamePlay.Construction.SpawnDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    // Declared here because the class derives from rt::Object and IDataGroup and so inherits no
    // DataGroup fields.
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::NetworkViewData> NetworkViewData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::OwnerData> OwnerData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::SpawnedData> SpawnedData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<shared::protocol::AvatarData> AvatarData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::PhotonData> PhotonData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    // Names all sixteen members in the order they are declared. None is marked CanBeNull, unlike
    // UnitEquipmentDataGroup, where PersonData, ViewData and DeathData are.
    FOX_DATA_GROUP(SpawnDataGroup, FOX_GROUP_FIELD(IdIntData), FOX_GROUP_FIELD(LookRotationData),
                   FOX_GROUP_FIELD(NetworkViewData), FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(OwnerData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(SpawnedData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(AvatarData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(CurrentClientData),
                   FOX_GROUP_FIELD(PhotonData), FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(PersonData))
};

}  // namespace fox::matchnet::protocol
