/*
 * Gathers pointers to one unit's records for the aim code and declares them as a data group. The
 * class has no logic of its own: the members hold the pointers, and the FOX_DATA_GROUP list at the
 * end names them, after the entry for the base group. A new record therefore needs both a member
 * and an entry in that list. The records come from the shared logic, save for three from the match
 * network's own model.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AimSensitivityData.h"
#include "shared-logic/data/CameraRecoilData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/GunRecoilData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

// The aim code's view over one unit's records.
class AimDataGroup : public DataGroup {
    FOX_CLASS(AimDataGroup, "GamePlay.Aim.AimDataGroup", DataGroup)
public:
    // Members bear the names of their types, so the types are written with their namespace; inside
    // the class the short name means the member. The pointers start as null and share ownership: a
    // record lives at least as long as a group points to it, and a group must be filled before its
    // members are dereferenced.
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::CameraRecoilData> CameraRecoilData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::MeleeGamePlayData> MeleeGamePlayData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<matchnet::protocol::AutoAimTargetData> AutoAimTargetData;
    std::shared_ptr<shared::protocol::AimSensitivityData> AimSensitivityData;
    std::shared_ptr<shared::protocol::GunRecoilData> GunRecoilData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<matchnet::protocol::UIScaleData> UIScaleData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    // Lists the members in their order of declaration. A member left out would still compile, but
    // this list would not declare it to the group, and it would stay null unless set by hand.
    FOX_DATA_GROUP(AimDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(LookRotationData),
                   FOX_GROUP_FIELD(AimAssistanceData), FOX_GROUP_FIELD(GroundData),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(CameraRecoilData), FOX_GROUP_FIELD(TeamData),
                   FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(MeleeGamePlayData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(AutoAimTargetData), FOX_GROUP_FIELD(AimSensitivityData),
                   FOX_GROUP_FIELD(GunRecoilData), FOX_GROUP_FIELD(CurrentClientData),
                   FOX_GROUP_FIELD(EnemyDetectionData), FOX_GROUP_FIELD(UIScaleData),
                   FOX_GROUP_FIELD(GlowData), FOX_GROUP_FIELD(MoveData))
};

}  // namespace fox::matchnet::protocol
