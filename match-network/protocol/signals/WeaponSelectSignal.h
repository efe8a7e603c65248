/*
 * Carries a unit's weapon and equipment numbers under signal key 10. SelectWeaponNetworkSignal is
 * a separate signal under key 19, with more fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A weapon choice; the weapon comes before the equipment here.
class WeaponSelectSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(WeaponSelectSignal, "GameServerProtocol.WeaponSelectSignal", rt::Object, INetworkSignal)
public:
    WeaponSelectSignal() = default;
    // Both numbers are plain integers, so the compiler does not notice a swap: passing 7 and then
    // 2 means weapon 7 of equipment 2, while SelectWeaponNetworkSignal takes the equipment first.
    WeaponSelectSignal(std::shared_ptr<fox::shared::protocol::IdIntData> unitId, std::int32_t weaponId,
                       std::int32_t equipmentId)
        : UnitId(std::move(unitId)), WeaponId(weaponId), EquipmentId(equipmentId) {}

    std::shared_ptr<fox::shared::protocol::IdIntData> UnitId;
    std::int32_t WeaponId = 0;
    std::int32_t EquipmentId = 0;
    FOX_RECORD(WeaponSelectSignal, FOX_KEY(0, UnitId), FOX_KEY(1, WeaponId), FOX_KEY(2, EquipmentId))
};

}  // namespace fox::matchnet::protocol
