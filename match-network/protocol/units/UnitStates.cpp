#include <stdexcept>
#include <utility>

#include "match-network/protocol/units/AchievementsProgressState.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "match-network/protocol/units/KillInRowData.h"
#include "runtime/Nullable.h"

namespace fox::protocol {
namespace {

template <class T>
T& Deref(const std::shared_ptr<T>& p) {
    if (!p) throw rt::NullReferenceException();
    return *p;
}

}  // namespace

DamageableHealthState::DamageableHealthState(
    std::shared_ptr<IdIntData> unitId, std::uint8_t teamIndex,
    std::shared_ptr<fox::protocol::MaxHealthEquipmentMapData> maxHealthEquipmentMapData,
    fox::protocol::DriverType driverType)
    : UnitId(std::move(unitId)),
      TeamIndex(teamIndex),
      DriverType(driverType),
      MaxHealthEquipmentMapData(std::move(maxHealthEquipmentMapData)) {
    ChangeEquipment();
}

void DamageableHealthState::OnDead(std::shared_ptr<IdIntData> killer) {
    Dead = true;
    Killer = std::move(killer);
}

void DamageableHealthState::ChangeEquipment() {
    const MaxHealthData& current = Deref(Deref(MaxHealthEquipmentMapData).Data());
    MaxHealth = current.MaxHealth;
    MaxArmor = current.MaxArmor;
}

bool KillInRowData::IsCompleteByTime() const {
    if (!IsCompleteByCount()) return false;
    if (KillTimes.size() < 2) throw std::out_of_range("Index was out of range.");
    return KillTimes.back() - KillTimes[KillTimes.size() - 2] <= Config->MaxTimeBetweenForComplete;
}

void AchievementsProgressState::OnDead() {
    Deref(KillSeriesAchievementData).Reset();
    Deref(KillInRowAchievementsData).Reset();
    Deref(AssistAchievementData).Reset();
}

}  // namespace fox::protocol
