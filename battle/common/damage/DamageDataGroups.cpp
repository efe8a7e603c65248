/*
 * Works out a unit's current health and armour from its data group and registers the groups with
 * the getter. Both values go through one lookup of the equipped set's maximum and add the matching
 * sum from HealthData. Nothing is cached here, so each call reads the present data.
 */
#include "battle/common/damage/DamageDataGroups.h"

#include "battle/common/damage/GameEffectController.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::battle {
namespace {

const shared::protocol::MaxHealthData* Max(const HealthDataGroup& g) {
    const auto& table = g.MaxHealthMapData;
    // Without an entry for the equipped set there is no maximum, and Data() is not called.
    if (!table || !table->Map || !table->Map->ContainsKey(table->EquippedSetId)) return nullptr;
    return table->Data().get();
}

}  // namespace

float HealthDataGroup::Health() const {
    const auto* max = Max(*this);
    // Each half defaults to 0 separately and nothing is clamped: MaxHealth 100 with HealValue -30
    // gives 70, but -30 when the maximum is missing.
    return (max ? max->MaxHealth : 0.0f) + (HealthData ? HealthData->HealValue() : 0.0f);
}

float HealthDataGroup::Armor() const {
    const auto* max = Max(*this);
    return (max ? max->MaxArmor : 0.0f) + (HealthData ? HealthData->ArmorValue() : 0.0f);
}

void RegisterDamageDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<HealthDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<HealDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<SpeedStimDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<FirstExperienceDataGroup>();
    matchnet::protocol::DataGroupGetter::Register<effects::GameEffectsDataGroup>();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::FirstExperienceDataGroup)
FOX_TYPE(fox::battle::FirstExperienceUnitData)
FOX_TYPE(fox::battle::HealDataGroup)
FOX_TYPE(fox::battle::HealthDataGroup)
FOX_TYPE(fox::battle::SpeedStimDataGroup)
