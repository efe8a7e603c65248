#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "battle/common/weapons/AttackData.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::weapons {

// An attack of one unit with one weapon: its records, one per ray or blow. The list may be the
// attacker's own reused list, so a reader copies what it keeps past the firing.
class AttackLocalSignal : public rt::Object {
    FOX_CLASS(AttackLocalSignal, "GamePlay.Attack.AttackLocalSignal", rt::Object)
public:
    std::shared_ptr<shared::protocol::IdIntData> SourceId;
    std::shared_ptr<AttackDataList> AttackDatas;
    std::shared_ptr<shared::protocol::EquipmentIdData> EquipmentIdData;

    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return SourceId; }

protected:
    AttackLocalSignal() = default;
    AttackLocalSignal(std::shared_ptr<shared::protocol::IdIntData> sourceId,
                      std::shared_ptr<AttackDataList> attackDatas,
                      std::shared_ptr<shared::protocol::EquipmentIdData> equipmentIdData)
        : SourceId(std::move(sourceId)),
          AttackDatas(std::move(attackDatas)),
          EquipmentIdData(std::move(equipmentIdData)) {}
};

class ShootLocalSignal final : public AttackLocalSignal {
    FOX_CLASS(ShootLocalSignal, "GamePlay.Attack.ShootLocalSignal", AttackLocalSignal)
public:
    ShootLocalSignal() = default;
    ShootLocalSignal(std::shared_ptr<shared::protocol::IdIntData> sourceId,
                     std::shared_ptr<AttackDataList> attackDatas,
                     std::shared_ptr<shared::protocol::EquipmentIdData> equipmentIdData)
        : AttackLocalSignal(std::move(sourceId), std::move(attackDatas), std::move(equipmentIdData)) {}
};

class MeleeLocalSignal final : public AttackLocalSignal {
    FOX_CLASS(MeleeLocalSignal, "GamePlay.Melee.MeleeLocalSignal", AttackLocalSignal)
public:
    MeleeLocalSignal() = default;
    MeleeLocalSignal(std::shared_ptr<shared::protocol::IdIntData> sourceId,
                     std::shared_ptr<AttackDataList> attackDatas,
                     std::shared_ptr<shared::protocol::EquipmentIdData> equipmentIdData)
        : AttackLocalSignal(std::move(sourceId), std::move(attackDatas), std::move(equipmentIdData)) {}
};

// The unit should fire now.
struct ShootRequestSignal {
    FOX_STRUCT(ShootRequestSignal, "GamePlay.Shooting.ShootRequestSignal")
    std::shared_ptr<shared::protocol::IdIntData> Id;
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
};

// A unit entered its glow; read by the developer tools.
struct EnteredGlowSignal {
    FOX_STRUCT(EnteredGlowSignal, "GamePlay.Weapons.EnteredGlowSignal")
    std::int32_t Id = 0;
};

}  // namespace fox::battle::weapons
