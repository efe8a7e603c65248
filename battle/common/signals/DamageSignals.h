#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ViewData.h"

// What the battle's damage service tells the others.
namespace fox::battle {

// A unit died (as a snapshot says).
struct DeathLocalSignal {
    FOX_STRUCT(DeathLocalSignal, "GamePlay.Damage.DeathLocalSignal")
    std::shared_ptr<shared::protocol::IdIntData> ReceiverId;
    std::shared_ptr<shared::protocol::IdIntData> KillerId;
    std::shared_ptr<shared::protocol::EquipmentIdData> MurderEquipId;
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return ReceiverId; }
    const std::shared_ptr<shared::protocol::IdIntData>& GetUnitId() const { return ReceiverId; }
};

// A dead unit is alive again.
struct LiveLocalSignal {
    FOX_STRUCT(LiveLocalSignal, "GamePlay.Damage.LiveLocalSignal")
    std::shared_ptr<shared::protocol::IdIntData> Id;
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
    const std::shared_ptr<shared::protocol::IdIntData>& GetUnitId() const { return Id; }
};

// The local player's damage killed units.
struct KillStatisticSignal {
    FOX_STRUCT(KillStatisticSignal, "GamePlay.Damage.KillStatisticSignal")
    std::int32_t KillCount = 0;
    std::string KillWeaponType;
};

class ApplySnapshotDamageInfoSignal final : public rt::Object {
    FOX_CLASS(ApplySnapshotDamageInfoSignal, "GamePlay.Damage.ApplySnapshotDamageInfoSignal", rt::Object)
public:
    ApplySnapshotDamageInfoSignal(float healthDamage, float armorDamage)
        : HealthDamage(healthDamage), ArmorDamage(armorDamage) {}
    float HealthDamage = 0;
    float ArmorDamage = 0;
};

class ApplySnapshotHealInfoSignal final : public rt::Object {
    FOX_CLASS(ApplySnapshotHealInfoSignal, "GamePlay.Damage.ApplySnapshotHealInfoSignal", rt::Object)
public:
    ApplySnapshotHealInfoSignal(float heal, float armorHeal) : Heal(heal), ArmorHeal(armorHeal) {}
    float Heal = 0;
    float ArmorHeal = 0;
};

// Asks the input service to hold or release aiming.
class BlockAimInputSignal final : public rt::Object {
    FOX_CLASS(BlockAimInputSignal, "GamePlay.Damage.BlockAimInputSignal", rt::Object)
public:
    explicit BlockAimInputSignal(bool blocked) : Blocked(blocked) {}
    bool Blocked = false;
};

// A unit's armour is gone (for its sound).
class UnitArmorDestroyedSignal final : public rt::Object {
    FOX_CLASS(UnitArmorDestroyedSignal, "Gameplay.Audio.UnitArmorDestroyedSignal", rt::Object)
public:
    explicit UnitArmorDestroyedSignal(std::shared_ptr<shared::protocol::ViewData> viewData)
        : ViewData(std::move(viewData)) {}
    std::shared_ptr<shared::protocol::ViewData> ViewData;
};

// The server refused damage to the unit and its sums were taken back from a snapshot.
class UpdateRefusedDataSignal final : public rt::Object {
    FOX_CLASS(UpdateRefusedDataSignal, "GamePlay.Statistics.UpdateRefusedDataSignal", rt::Object)
public:
    explicit UpdateRefusedDataSignal(std::shared_ptr<shared::protocol::IdIntData> id) : Data(std::move(id)) {}
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::battle
