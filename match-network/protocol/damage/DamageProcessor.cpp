/*
 * Splits a damage amount or a heal between armour and health with one small rule per type, and
 * caps each share at what is there to take or give back. The rules change nothing themselves; they
 * return a HealthChange. The static entry points pick a rule by switch and leave the adding up to
 * the caller, while AddDamage and Heal find it in the maps filled by the constructor and add the
 * result to the sums of the state. A new type therefore has to be entered in both the switch and
 * the map.
 */
#include "match-network/protocol/damage/DamageProcessor.h"

#include <algorithm>
#include <cmath>

namespace fox::matchnet::protocol {
namespace {

bool Head(const DamageData& d) {
    return d.DamageTarget == DamageTarget::HeadShot;
}

// On a head shot the larger of the two factors counts: ArmorMod 0.5 and CriticalMod 2 give 2,
// while a body shot with the same record gets 0.5.
float ArmorFactor(const DamageData& d) {
    return Head(d) ? std::max(d.ArmorMod, d.CriticalMod) : d.ArmorMod;
}

float CriticalFactor(const DamageData& d) {
    if (!Head(d)) return 1.0f;
    // A head shot never does less than a body shot.
    return d.CriticalMod > 0 ? d.CriticalMod : 1.0f;
}

// Damage beyond the armour is lost here and not passed on to health.
HealthChange ArmorRule(const DamageData& d, float armor, float) {
    HealthChange c;
    const float m = ArmorFactor(d);
    if (armor > 0 && m > 0) c.Armor = std::min(armor, m * d.Amount);
    return c;
}

HealthChange HpRule(const DamageData& d, float, float health) {
    HealthChange c;
    if (health > 0) c.Health = std::min(health, CriticalFactor(d) * d.Amount);
    return c;
}

HealthChange NoneRule(const DamageData& d, float armor, float health) {
    HealthChange c;
    const float m = ArmorFactor(d);
    float rest = d.Amount;
    // Without a positive factor the armour absorbs nothing, and the whole amount goes on; dividing by
    // such a factor would block all health damage instead.
    if (armor > 0 && m > 0) {
        c.Armor = std::min(armor, m * d.Amount);
        // Armour uses up armor / m of the amount: armour 20 at factor 0.5 takes 40 of 100 and
        // leaves 60 for health. When the armour outlasts the hit, the rest is zero or negative and
        // health loses nothing.
        rest = d.Amount - armor / m;
    }
    if (rest > 0 && health > 0) c.Health = std::min(health, CriticalFactor(d) * rest);
    return c;
}

HealthChange HealArmor(const DamageProcessor::HealData& h, float, float missingArmor) {
    return {std::min(h.Heal, missingArmor), 0};
}

HealthChange HealHp(const DamageProcessor::HealData& h, float missingHealth, float) {
    return {0, std::min(h.Heal, missingHealth)};
}

HealthChange HealNone(const DamageProcessor::HealData& h, float missingHealth, float missingArmor) {
    HealthChange c;
    c.Health = std::min(h.Heal, missingHealth);
    // Health is served first: a heal of 50 with 30 health and 10 armour missing gives 30 and 10,
    // and the last 10 is lost.
    if (h.Heal > c.Health) c.Armor = std::min(h.Heal - c.Health, missingArmor);
    return c;
}

}  // namespace

DamageProcessor::DamageProcessor() {
    _DamageProcessMap.emplace(DamageType::Armor, &ArmorRule);
    _DamageProcessMap.emplace(DamageType::Hp, &HpRule);
    _DamageProcessMap.emplace(DamageType::None, &NoneRule);
    _HealProcessMap.emplace(HealType::Armor, &HealArmor);
    _HealProcessMap.emplace(HealType::Hp, &HealHp);
    _HealProcessMap.emplace(HealType::None, &HealNone);
}

HealthChange DamageProcessor::Damage(const DamageData& damage, float armor, float health) {
    if (!std::isfinite(damage.Amount) || damage.Amount <= 0) return {};
    switch (damage.DamageType) {
        case DamageType::Armor: return ArmorRule(damage, armor, health);
        case DamageType::Hp: return HpRule(damage, armor, health);
        case DamageType::None: return NoneRule(damage, armor, health);
    }
    return {};
}

HealthChange DamageProcessor::Healing(float heal, HealType type, float missingHealth, float missingArmor) {
    if (!std::isfinite(heal) || heal <= 0) return {};
    // A negative missing value would pass through the rule's min and turn the heal into a loss.
    const float health = std::max(0.0f, missingHealth);
    const float armor = std::max(0.0f, missingArmor);
    const HealData h{heal};
    switch (type) {
        case HealType::Armor: return HealArmor(h, health, armor);
        case HealType::Hp: return HealHp(h, health, armor);
        case HealType::None: return HealNone(h, health, armor);
    }
    return {};
}

void DamageProcessor::AddDamage(
    DamageableHealthState& state, const DamageData& damage,
    const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData) const {
    auto rule = _DamageProcessMap.find(damage.DamageType);
    if (rule == _DamageProcessMap.end()) return;
    if (!std::isfinite(damage.Amount) || damage.Amount <= 0) return;
    const HealthChange c = rule->second(damage, state.CurrentArmor(), state.CurrentHealth());
    if (c.Armor <= 0 && c.Health <= 0) return;
    state.ArmorDamageAmount += c.Armor;
    state.HealthDamageAmount += c.Health;
    state.LastDamageEquipmentIdData = equipmentIdData;
}

void DamageProcessor::Heal(DamageableHealthState& state, float amount, HealType type) const {
    auto rule = _HealProcessMap.find(type);
    if (rule == _HealProcessMap.end() || !std::isfinite(amount) || amount <= 0) return;
    // Damage and heals are kept as separate sums, so what is missing is their difference: 80
    // damage with 30 already healed leaves 50 to heal.
    const float missingHealth = std::max(0.0f, state.HealthDamageAmount - state.HealAmount);
    const float missingArmor = std::max(0.0f, state.ArmorDamageAmount - state.ArmorHealAmount);
    const HealthChange c = rule->second(HealData{amount}, missingHealth, missingArmor);
    state.HealAmount += c.Health;
    state.ArmorHealAmount += c.Armor;
}

}  // namespace fox::matchnet::protocol
