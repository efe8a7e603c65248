/*
 * Gathers the pieces of a unit's data that the crosshair reads into one group of shared pointers:
 * movement, shooting, glow, state, equipped weapons, controller, enemy detection and client data.
 * The group holds no logic; its macro lists the base group and then each member.
 */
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
class PlayerDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(PlayerDataGroup, "GamePlay.UI.CrossHair.PlayerDataGroup", matchnet::protocol::DataGroup)
public:
    // Each pointer starts out null and shares ownership of its data. Most members carry the name
    // of their type, so the types are written with their namespaces to keep the two apart.
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::AutoShootData> AutoShootData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    // The equipment data is a template; here its items are shared weapon constructs.
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<matchnet::protocol::EnemyDetectionData> EnemyDetectionData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    // The base group comes first so that its own fields belong to the group too. A new member
    // needs an entry here as well as its declaration.
    FOX_DATA_GROUP(PlayerDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(GlowData),
                   FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(ItemEquipmentData),
                   FOX_GROUP_FIELD(CharacterControllerData), FOX_GROUP_FIELD(EnemyDetectionData),
                   FOX_GROUP_FIELD(CurrentData))
};

}  // namespace fox::battle::aim
