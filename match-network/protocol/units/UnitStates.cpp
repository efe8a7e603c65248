/*
 * Implements the unit states' reactions to death and equipment change, and the timing test for
 * kills in a row.
 */
#include <stdexcept>
#include <utility>

#include "match-network/protocol/units/AchievementsProgressState.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "match-network/protocol/units/KillInRowData.h"
#include "runtime/Nullable.h"

namespace fox::matchnet::protocol {

DamageableHealthState::DamageableHealthState(
    std::shared_ptr<shared::protocol::IdIntData> unitId, std::uint8_t teamIndex,
    std::shared_ptr<fox::shared::protocol::MaxHealthEquipmentMapData> maxHealthEquipmentMapData,
    fox::shared::protocol::DriverType driverType)
    : UnitId(std::move(unitId)),
      TeamIndex(teamIndex),
      DriverType(driverType),
      MaxHealthEquipmentMapData(std::move(maxHealthEquipmentMapData)) {
    // Runs after the initialisers, so the map it reads is already stored.
    ChangeEquipment();
}

void DamageableHealthState::OnDead(std::shared_ptr<shared::protocol::IdIntData> killer) {
    Dead = true;
    Killer = std::move(killer);
}

void DamageableHealthState::ChangeEquipment() {
    // Only the maxima change: at maximum 100 with 30 damage health is 70, and a new maximum of 120
    // makes it 90.
    const shared::protocol::MaxHealthData& current = rt::Deref(rt::Deref(MaxHealthEquipmentMapData).Data());
    MaxHealth = current.MaxHealth;
    MaxArmor = current.MaxArmor;
}

bool KillInRowData::IsCompleteByTime() const {
    if (!IsCompleteByCount()) return false;
    // Reached only with a configured count below 2; keeps size() - 2 from wrapping around.
    if (KillTimes.size() < 2) throw std::out_of_range("Index was out of range.");
    // Only the last gap counts: kills at 0, 10 and 12 s pass a 3 s limit.
    return KillTimes.back() - KillTimes[KillTimes.size() - 2] <= Config->MaxTimeBetweenForComplete;
}

void AchievementsProgressState::OnDead() {
    rt::Deref(KillSeriesAchievementData).Reset();
    rt::Deref(KillInRowAchievementsData).Reset();
    rt::Deref(AssistAchievementData).Reset();
}

}  // namespace fox::matchnet::protocol
