/*
 * Checks how DamageProcessor splits a hit between armour and health, and how it shares out a heal.
 * The tests build a fresh state from Table, whose single entry sets the full health and armour,
 * run the processor on it and read the amounts that have piled up in the state. The split is also
 * run through the static Damage function, which works on plain numbers and must agree with the
 * processor.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "match-network/protocol/damage/DamageProcessor.h"

namespace fox::matchnet::protocol {
namespace {

std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> Table(float health, float armor) {
    shared::protocol::MaxHealthEquipmentMapData::MapType map;
    // The states in these tests are built with the same number 1 as this key, so the health and
    // armour given here are the limits their hits and heals run into.
    map.Add(1, std::make_shared<shared::protocol::MaxHealthData>(health, armor));
    return std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(map), 1);
}

// The id 10 and the 5.0f are the same for every record; a test varies the amount, the two factors,
// the target and the type.
DamageData Record(float amount, float armorMod, float criticalMod, DamageTarget target, DamageType type) {
    return DamageData(std::make_shared<shared::protocol::IdIntData>(10), amount, 5.0f, armorMod, criticalMod,
                      target, shared::protocol::DamageResultType::None, type);
}

struct DamageCase {
    const char* name;
    float health, armor;
    DamageData record;
    // Points lost from armour and from health, not damage stopped: at a factor of 0.5, 20 lost
    // armour points stand for 40 points of a hit.
    float armorTaken, healthTaken;
};

TEST(DamageProcessorTest, DamageRulesSplitBetweenArmourAndHealth) {
    const auto body = DamageTarget::Body;
    const auto head = DamageTarget::HeadShot;
    // In the first case 20 armour at factor 0.5 stops 20 / 0.5 = 40 of the 50 damage, and 10
    // reaches health. Head shots are multiplied by the critical factor: 40 × 2 = 80 comes off the
    // armour, and 30 × 2 = 60 is cut to the 40 health there is. With type Armor, the 10 left over
    // from 30 damage on 20 armour is dropped, not passed on to health.
    const DamageCase cases[] = {
        {"armour absorbs twice its amount", 100, 20, Record(50, 0.5f, 1, body, DamageType::None), 20, 10},
        {"rest of a body hit", 100, 30, Record(50, 1, 1, body, DamageType::None), 30, 20},
        {"head shot stays in armour", 100, 100, Record(40, 0.5f, 2, head, DamageType::None), 80, 0},
        {"head shot capped by health", 40, 0, Record(30, 1, 2, head, DamageType::Hp), 0, 40},
        {"no armour: all to health", 100, 0, Record(30, 1, 1, body, DamageType::None), 0, 30},
        {"armour only", 100, 20, Record(30, 1, 1, body, DamageType::Armor), 20, 0},
        {"health only ignores armour", 100, 50, Record(30, 1, 1, body, DamageType::Hp), 0, 30},
        // A factor of 0 would divide the armour by 0 and block all health damage.
        {"armour factor 0 absorbs nothing", 100, 20, Record(50, 0, 1, body, DamageType::None), 0, 50},
        {"negative armour factor", 100, 20, Record(30, -1, 1, body, DamageType::Armor), 0, 0},
        {"critical factor 0 counts as 1", 100, 0, Record(30, 1, 0, head, DamageType::Hp), 0, 30},
        {"negative amount", 100, 20, Record(-30, 1, 1, body, DamageType::None), 0, 0},
        {"endless amount", 100, 20,
         Record(std::numeric_limits<float>::infinity(), 1, 1, body, DamageType::None), 0, 0},
    };
    const DamageProcessor processor;
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        DamageableHealthState state(std::make_shared<shared::protocol::IdIntData>(10), 1,
                                    Table(c.health, c.armor), shared::protocol::DriverType::Bot);
        const auto weapon = std::make_shared<shared::protocol::EquipmentIdData>(3);
        processor.AddDamage(state, c.record, weapon);
        EXPECT_FLOAT_EQ(state.ArmorDamageAmount, c.armorTaken);
        EXPECT_FLOAT_EQ(state.HealthDamageAmount, c.healthTaken);
        // A hit that takes nothing must not claim the unit, so the weapon is noted only when
        // armour or health was lost.
        EXPECT_EQ(state.LastDamageEquipmentIdData, c.armorTaken + c.healthTaken > 0 ? weapon : nullptr);
        // Damage takes armour before health, the reverse of Table; both are floats, so a swap
        // would still compile.
        const HealthChange same = DamageProcessor::Damage(c.record, c.armor, c.health);
        EXPECT_FLOAT_EQ(same.Armor, c.armorTaken);
        EXPECT_FLOAT_EQ(same.Health, c.healthTaken);
    }
}

TEST(DamageProcessorTest, AUnitAtZeroHealthKeepsItsLastWeapon) {
    const DamageProcessor processor;
    DamageableHealthState state(std::make_shared<shared::protocol::IdIntData>(10), 1, Table(50, 0),
                                shared::protocol::DriverType::User);
    const auto first = std::make_shared<shared::protocol::EquipmentIdData>(1);
    processor.AddDamage(state, Record(80, 1, 1, DamageTarget::Body, DamageType::None), first);
    EXPECT_FLOAT_EQ(state.CurrentHealth(), 0);
    processor.AddDamage(state, Record(80, 1, 1, DamageTarget::Body, DamageType::None),
                        std::make_shared<shared::protocol::EquipmentIdData>(2));
    // The first hit of 80 was cut to the 50 health there was. The second finds nothing left to
    // take, so the total stays at 50 and the first weapon object, compared by pointer, stays on
    // record.
    EXPECT_FLOAT_EQ(state.HealthDamageAmount, 50);
    EXPECT_EQ(state.LastDamageEquipmentIdData, first);
}

TEST(DamageProcessorTest, HealsFillWhatIsMissingAndNoMore) {
    // Type None fills health first and gives the rest to armour: 30 against 10 missing health and
    // 50 missing armour heals 10 and 20. Type Hp drops its remainder, and type Armor leaves health
    // alone.
    struct Case {
        HealType type;
        float heal, missingHealth, missingArmor, healed, armorHealed;
    } cases[] = {
        {HealType::None, 30, 10, 50, 10, 20}, {HealType::None, 5, 10, 50, 5, 0},
        {HealType::Hp, 30, 10, 50, 10, 0},    {HealType::Armor, 30, 10, 50, 0, 30},
        {HealType::Armor, 30, 10, 0, 0, 0},   {HealType::None, -5, 10, 10, 0, 0},
    };
    const DamageProcessor processor;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.heal));
        DamageableHealthState state(std::make_shared<shared::protocol::IdIntData>(10), 1, Table(100, 100),
                                    shared::protocol::DriverType::Bot);
        // The losses are set directly, so that each case starts from exact gaps below the full 100
        // and 100.
        state.HealthDamageAmount = c.missingHealth;
        state.ArmorDamageAmount = c.missingArmor;
        processor.Heal(state, c.heal, c.type);
        EXPECT_FLOAT_EQ(state.HealAmount, c.healed);
        EXPECT_FLOAT_EQ(state.ArmorHealAmount, c.armorHealed);
    }
}

}  // namespace
}  // namespace fox::matchnet::protocol
