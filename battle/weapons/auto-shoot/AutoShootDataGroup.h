/*
 * Gathers the data parts of one unit that the automatic trigger and the fire buttons work on.
 * AutoShootController reads detection, weapon and aim assistance data and writes its results to
 * AutoShootData and to EnemyTargeted, while ShootUIController writes ShootByButton. The parts are
 * shared pointers, so a write is seen by every other holder of the same part.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::weapons {

// How the automatic trigger sees a unit.
class AutoShootDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(AutoShootDataGroup, "GamePlay.Weapons.AutoShoot.AutoShootDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::DriverData> DriverType;
    // Several members bear the name of their own type, which is why the types are written with
    // their namespace.
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::AutoShootData> AutoShootData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    // Each field above is also listed here, so a new part needs both its declaration and its
    // entry.
    FOX_DATA_GROUP(AutoShootDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverType), FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(CurrentData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(TeamData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(AimAssistanceData),
                   FOX_GROUP_FIELD(EnemyDetectionData))
};

}  // namespace fox::battle::weapons
