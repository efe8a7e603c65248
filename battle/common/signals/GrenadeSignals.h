#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/definitions/DamageType.h"

// What grenades tell the rest of the battle.
namespace fox::battle::consumables {

// A frag grenade's blast, to be resolved against the units around it (on the thrower's client).
struct ConstructGrenadeDamageAtPointSignal {
    FOX_STRUCT(ConstructGrenadeDamageAtPointSignal,
               "GamePlay.Consumables.ConstructGrenadeDamageAtPointSignal")
    std::shared_ptr<shared::protocol::IdIntData> AuthorDataGroup;
    std::shared_ptr<shared::protocol::IdIntData> SourceDataGroup;
    std::shared_ptr<shared::protocol::EquipmentIdData> EquipmentIdData;
    float SettingsDamage = 0.0f;
    float ArmorMod = 0.0f;
    float SettingsDistance = 0.0f;
    engine::Vector3 Position;
    engine::AnimationCurve Distribution;
};

// One tick of a damage area on one unit.
struct ApplyPeriodicDamageSignal {
    FOX_STRUCT(ApplyPeriodicDamageSignal, "GamePlay.Consumables.ApplyPeriodicDamageSignal")
    std::shared_ptr<shared::protocol::IdIntData> AuthorId;
    std::shared_ptr<shared::protocol::IdIntData> SourceId;
    std::shared_ptr<shared::protocol::IdIntData> ReceiverId;
    float Damage = 0.0f;
    float ArmorMod = 0.0f;
    std::shared_ptr<shared::protocol::EquipmentIdData> EquipmentIdData;
    shared::DamageType DamageType{};
};

// A grenade object goes away Ttk seconds from now.
struct DeconstructionSignal {
    FOX_STRUCT(DeconstructionSignal, "GamePlay.Consumables.DeconstructionSignal")
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    float Ttk = 0.0f;
};

// The grenade timer of the crosshair: its stages (time left in hand, then the fuse after the throw),
// whether it shows, and the time left each frame.
struct ConsumableTimerStage {
    FOX_STRUCT(ConsumableTimerStage, "GamePlay.Consumables.Stage")
    float UpperBound = 0.0f;
    float LowerBound = 0.0f;
};
struct InitializeConsumableTimerSignal {
    FOX_STRUCT(InitializeConsumableTimerSignal, "GamePlay.Consumables.InitializeConsumableTimerSignal")
    std::vector<ConsumableTimerStage> Stages;
};
struct DisplayConsumableTimerSignal {
    FOX_STRUCT(DisplayConsumableTimerSignal, "GamePlay.Consumables.DisplayConsumableTimerSignal")
    bool IsActive = false;
};
struct UpdateConsumableTimerSignal {
    FOX_STRUCT(UpdateConsumableTimerSignal, "GamePlay.Consumables.UpdateConsumableTimerSignal")
    float value = 0.0f;
};

// The battle button kinds whose cooldown a signal starts; Other answers to none.
enum class BattleButtonType : std::int32_t { Heal = 0, Grenade = 1, Other = 2 };
struct StartCoolDawnSignal {
    FOX_STRUCT(StartCoolDawnSignal, "GamePlay.UI.StartCoolDawnSignal")
    BattleButtonType ButtonType = BattleButtonType::Grenade;
};

// Sounds of a grenade: taken in hand, thrown, and each bounce.
struct GrenadeGetSignal {
    FOX_STRUCT(GrenadeGetSignal, "Audio.GrenadeGetSignal")
    std::shared_ptr<shared::protocol::ViewData> ViewData;
};
struct GrenadeThrowSignal {
    FOX_STRUCT(GrenadeThrowSignal, "Audio.GrenadeThrowSignal")
    std::shared_ptr<shared::protocol::ViewData> ViewData;
};
struct GrenadeHitSignal {
    FOX_STRUCT(GrenadeHitSignal, "Audio.GrenadeHitSignal")
    std::optional<std::uint8_t> Surface;
    engine::Vector3 Pos;
};

}  // namespace fox::battle::consumables
