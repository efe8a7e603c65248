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
class AutoShootDataGroup final : public protocol::DataGroup {
    FOX_CLASS(AutoShootDataGroup, "GamePlay.Weapons.AutoShoot.AutoShootDataGroup", protocol::DataGroup)
public:
    std::shared_ptr<protocol::DriverData> DriverType;
    std::shared_ptr<protocol::LocalData> LocalData;
    std::shared_ptr<protocol::CurrentClientData> CurrentData;
    std::shared_ptr<protocol::ViewData> ViewData;
    std::shared_ptr<protocol::AutoShootData> AutoShootData;
    std::shared_ptr<protocol::TeamData> TeamData;
    std::shared_ptr<protocol::DeathData> DeathData;
    std::shared_ptr<protocol::ShootData> ShootData;
    std::shared_ptr<protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<protocol::EnemyDetectionData> EnemyDetectionData;
    FOX_DATA_GROUP(AutoShootDataGroup, FOX_GROUP_BASE(protocol::DataGroup), FOX_GROUP_FIELD(DriverType),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(DeathData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(AimAssistanceData),
                   FOX_GROUP_FIELD(EnemyDetectionData))
};

}  // namespace fox::battle::weapons
