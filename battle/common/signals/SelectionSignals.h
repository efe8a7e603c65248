#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// What weapon and equipment selection tell the rest of the battle.
namespace fox::battle::weapons {

// A weapon picked on the selection panel was accepted.
class SwitchWeaponAllowed final : public rt::Object {
    FOX_CLASS(SwitchWeaponAllowed, "GamePlay.Weapons.SwitchWeaponAllowed", rt::Object)
public:
    SwitchWeaponAllowed() = default;
    explicit SwitchWeaponAllowed(std::shared_ptr<shared::protocol::IdIntData> data) : Data(std::move(data)) {}
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The unit's weapon flags changed: the weapon in hand follows them.
struct UpdateActiveWeaponSignal {
    FOX_STRUCT(UpdateActiveWeaponSignal, "GamePlay.Weapons.UpdateActiveWeaponSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The local player chose an equipment set.
struct SelectEquipmentRequestSignal {
    FOX_STRUCT(SelectEquipmentRequestSignal, "GamePlay.Equipment.SelectEquipmentRequestSignal")
    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    std::int32_t EquipmentId = 0;
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return UnitId; }
};

}  // namespace fox::battle::weapons
