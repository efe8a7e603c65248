#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/common/weapons/MeleeTarget.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// What input, consumables, weapon selection and melee targeting ask of a unit's weapon, and what the
// weapon answers; each unit-addressed one names its unit by `Data`.
namespace fox::battle::weapons {

// The additional weapon is put away: back to the weapon held before it.
struct SwitchToPreviousRequestSignal {
    FOX_STRUCT(SwitchToPreviousRequestSignal, "GamePlay.Weapons.SwitchToPreviousRequestSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The next weapon, or (`Additional`) the additional one.
struct SwitchWeaponRequestSignal {
    FOX_STRUCT(SwitchWeaponRequestSignal, "GamePlay.Weapons.SwitchWeaponRequestSignal")
    bool Additional = false;
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The weapon of a group at an index was chosen in the selection panel.
class SwitchWeaponSignal final : public rt::Object {
    FOX_CLASS(SwitchWeaponSignal, "GamePlay.Weapons.SwitchWeaponSignal", rt::Object)
public:
    SwitchWeaponSignal() = default;
    SwitchWeaponSignal(std::string group, std::int32_t targetId,
                       std::shared_ptr<shared::protocol::IdIntData> data)
        : Group(std::move(group)), TargetId(targetId), Data(std::move(data)) {}

    std::string Group;
    std::int32_t TargetId = 0;
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The aim listener accepted an aim request; the input service keeps its aim flag with it.
struct AimConfirmedSignal {
    FOX_STRUCT(AimConfirmedSignal, "GamePlay.Weapons.AimConfirmedSignal")
    bool AimSet = false;
};

// A heal starts; the heal state lasts while the consumable's key is active.
struct HealingInputSignal {
    FOX_STRUCT(HealingInputSignal, "GamePlay.Consumables.HealingInputSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    StateBlockerKeyPtr BlockKey;
};

// A grenade is taken in hand to be aimed.
struct AimingGrenadeInputSignal {
    FOX_STRUCT(AimingGrenadeInputSignal, "GamePlay.Consumables.AimingGrenadeInputSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The grenade in hand is thrown.
struct ThrowGrenadeInputSignal {
    FOX_STRUCT(ThrowGrenadeInputSignal, "GamePlay.Consumables.ThrowGrenadeInputSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The unit's melee target changed (or was lost: a target without object).
class MeleeTargetChangedSignal final : public rt::Object {
    FOX_CLASS(MeleeTargetChangedSignal, "Gameplay.Features.Weapons.MeleeTargetChangedSignal", rt::Object)
public:
    MeleeTargetChangedSignal() = default;
    MeleeTargetChangedSignal(std::shared_ptr<MeleeTarget> target,
                             std::shared_ptr<shared::protocol::IdIntData> data)
        : Target(std::move(target)), Data(std::move(data)) {}

    std::shared_ptr<MeleeTarget> Target;
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The unit's selected equipment set changed.
struct EquipmentSelectedSignal {
    FOX_STRUCT(EquipmentSelectedSignal, "GamePlay.Equipment.EquipmentSelectedSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The aim button was pressed.
struct AimClickSignal {
    FOX_STRUCT(AimClickSignal, "GamePlay.UI.AimClickSignal")
};

// The melee weapon is drawn.
struct DrawMeleeSignal {
    FOX_STRUCT(DrawMeleeSignal, "Gameplay.Features.Melee.DrawMeleeSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// The active weapon of the unit is to be drawn, or has just been.
struct DrawWeaponSignal {
    FOX_STRUCT(DrawWeaponSignal, "Settings.Display.DrawWeaponSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::battle::weapons
