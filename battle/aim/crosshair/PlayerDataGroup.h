#pragma once

#include <memory>

#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle::aim {

// How the crosshair sees the local player's unit.
class PlayerDataGroup final : public protocol::DataGroup {
    FOX_CLASS(PlayerDataGroup, "GamePlay.UI.CrossHair.PlayerDataGroup", protocol::DataGroup)
public:
    std::shared_ptr<protocol::MoveData> MoveData;
    std::shared_ptr<protocol::ShootData> ShootData;
    std::shared_ptr<protocol::AutoShootData> AutoShootData;
    std::shared_ptr<protocol::GlowData> GlowData;
    std::shared_ptr<protocol::StateData> StateData;
    std::shared_ptr<protocol::ItemEquipmentData<std::shared_ptr<protocol::WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<protocol::CurrentClientData> CurrentData;
    FOX_DATA_GROUP(PlayerDataGroup, FOX_GROUP_BASE(protocol::DataGroup), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(GlowData),
                   FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(ItemEquipmentData),
                   FOX_GROUP_FIELD(CharacterControllerData), FOX_GROUP_FIELD(EnemyDetectionData),
                   FOX_GROUP_FIELD(CurrentData))
};

}  // namespace fox::battle::aim
