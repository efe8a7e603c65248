#include "peers/room/match/DamageAuthority.h"
#include "peers/room/match/MatchItems.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Room for the float arithmetic of a client that computed the same product in another order.
constexpr float kSlack = 1.0001f;

bool Within(float value, float limit) {
    return std::isfinite(value) && value <= limit * kSlack;
}

}  // namespace

DamageAuthority::DamageAuthority(std::int32_t clients, DamageFactors factors,
                                 std::shared_ptr<const shared::DefinitionsWrapper> items)
    : units_(static_cast<size_t>(std::max(0, clients)) *
             matchnet::match::MatchDataIdConverter::MaxUnitsPerClient),
      factors_(factors),
      items_(std::move(items)) {
    factors_.DamageBuff = std::max(1.0f, factors_.DamageBuff);
    factors_.StateMod = std::max(1.0f, factors_.StateMod);
    factors_.Curve = std::max(1.0f, factors_.Curve);
}

bool DamageAuthority::Known(std::int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < units_.size() && units_[static_cast<size_t>(id)].has_value();
}

std::int32_t DamageAuthority::MostRays(std::int32_t id) const {
    if (!Known(id)) return 0;
    const auto& inventory = units_[static_cast<size_t>(id)]->inventory;
    std::int32_t rays = 1;
    if (inventory)
        for (const auto& item : inventory->Items())
            if (auto shoot = item ? DefOf<shared::ItemShootDef>(*item) : nullptr)
                rays = std::max(rays, shoot->NumberOfRays);
    return rays;
}

const DamageableHealthState* DamageAuthority::Health(std::int32_t id) const {
    if (!Known(id)) return nullptr;
    const auto& health = units_[static_cast<size_t>(id)]->health;
    return health ? &*health : nullptr;
}

void DamageAuthority::AddUnit(std::int32_t id, std::uint8_t team, bool bot,
                              std::shared_ptr<MaxHealthEquipmentMapData> health,
                              std::shared_ptr<Inventory> inventory) {
    if (id < 0 || static_cast<size_t>(id) >= units_.size()) return;
    Unit unit;
    unit.team = team;
    unit.bot = bot;
    // A table without the equipped set's entry counts as none: the unit cannot be hurt.
    if (health && health->Map && health->Map->ContainsKey(health->EquippedSetId) && health->Data())
        unit.health.emplace(std::make_shared<IdIntData>(id), team, health,
                            bot ? DriverType::Bot : DriverType::User);
    if (inventory) {
        if (items_)
            for (const auto& item : inventory->Items())
                if (item) items_->WrapDefinitions(*item);
        if (auto equipment = inventory->GetUniqueData<EquipmentData>())
            for (const auto& item : inventory->Items()) {
                auto itemId = item ? item->GetData<IdIntData>() : nullptr;
                auto entry = itemId ? equipment->GetEquippedItem(itemId.get()) : nullptr;
                if (entry && entry->IsEquipped) unit.equipped.push_back(item);
            }
    }
    unit.inventory = std::move(inventory);
    units_[static_cast<size_t>(id)] = std::move(unit);
}

bool DamageAuthority::Revive(std::int32_t id) {
    if (!Known(id)) return false;
    auto& health = units_[static_cast<size_t>(id)]->health;
    if (!health || !health->Dead) return false;
    health->Dead = false;
    health->Killer = nullptr;
    health->LastDamageEquipmentIdData = nullptr;
    health->HealAmount = health->ArmorHealAmount = health->HealthDamageAmount = health->ArmorDamageAmount = 0;
    return true;
}

bool DamageAuthority::SetImmortal(std::int32_t id, bool immortal) {
    if (!Known(id)) return false;
    auto& health = units_[static_cast<size_t>(id)]->health;
    if (!health) return false;
    health->Immortal = immortal;
    return true;
}

bool DamageAuthority::Heal(std::int32_t id, float amount, HealType type) {
    if (!Known(id)) return false;
    auto& health = units_[static_cast<size_t>(id)]->health;
    if (!health || health->Dead) return false;
    processor_.Heal(*health, amount, type);
    return true;
}

DamageAuthority::Bound DamageAuthority::MakeBound(const Unit& author, std::int32_t equipment) const {
    Bound b;
    b.equipment = equipment;
    auto item = author.inventory ? author.inventory->FindById(equipment) : nullptr;
    if (!item) {
        b.problem = "equipment " + std::to_string(equipment) + ", which is not in the author's inventory";
        return b;
    }
    auto damage = DefOf<shared::ItemDamageDef>(*item);
    if (!damage) {
        b.problem = "equipment " + std::to_string(equipment) + ", which does no damage";
        return b;
    }
    try {
        float base = 0;
        if (DefOf<shared::ItemGrenadeDef>(*item)) {
            base = damage->Damage ? damage->Damage->BaseValue : 0.0f;
        } else {
            std::shared_ptr<ItemEquip> equip;
            if (auto data = author.inventory->GetUniqueData<EquipmentData>())
                equip = data->GetEquippedItem(item->GetData<IdIntData>().get());
            const auto upgrades = InventoryUtils::GetUpgrades(*author.inventory, *item, equip.get());
            base = DefinitionExtensions::GetDamage(*damage, upgrades ? &*upgrades : nullptr);
            if (auto shoot = DefOf<shared::ItemShootDef>(*item); shoot && shoot->NumberOfRays > 0)
                b.rays = shoot->NumberOfRays;
        }
        // A damage area's ticks come under the same item.
        base = std::max(base, damage->DamagePerTick);
        b.amount = base * factors_.DamageBuff * factors_.StateMod * factors_.Curve;
        b.armorMod = DefinitionExtensions::GetArmorDamageMod(*damage, &author.equipped);
        b.criticalMod = std::max(1.0f, DefinitionExtensions::GetHeadDamageMod(*damage, &author.equipped));
    } catch (const std::exception&) {
        b.problem = "equipment " + std::to_string(equipment) + ", whose damage cannot be read";
    }
    return b;
}

const DamageAuthority::Bound& DamageAuthority::BoundOf(Unit& author, std::int32_t equipment) {
    for (const Bound& b : author.bounds)
        if (b.equipment == equipment) return b;
    Bound made = MakeBound(author, equipment);
    if (!made.problem.empty()) {
        refused_ = std::move(made);
        return refused_;
    }
    author.bounds.push_back(std::move(made));
    return author.bounds.back();
}

std::string DamageAuthority::Problem(const DamageData* d, std::int32_t author, const Bound* bound) const {
    if (!d) return "an empty damage record";
    if (!d->Receiver || !Known(d->Receiver->Id))
        return "damage to unit " + (d->Receiver ? std::to_string(d->Receiver->Id) : std::string("none")) +
               ", which is not spawned";
    const std::int32_t receiver = d->Receiver->Id;
    if (receiver != author &&
        units_[static_cast<size_t>(receiver)]->team == units_[static_cast<size_t>(author)]->team)
        return "damage to unit " + std::to_string(receiver) + ", a team-mate";
    if (!std::isfinite(d->Amount) || d->Amount < 0) return "a damage amount of " + std::to_string(d->Amount);
    if (!bound) return {};
    if (!Within(d->Amount, bound->amount))
        return "a damage amount of " + std::to_string(d->Amount) + " over " + std::to_string(bound->amount);
    if (!Within(d->ArmorMod, bound->armorMod))
        return "an armour factor of " + std::to_string(d->ArmorMod) + " over " +
               std::to_string(bound->armorMod);
    if (!Within(d->CriticalMod, bound->criticalMod))
        return "a critical factor of " + std::to_string(d->CriticalMod) + " over " +
               std::to_string(bound->criticalMod);
    return {};
}

void DamageAuthority::ApplyChecked(const ApplyDamageSignal& signal, bool developer, bool owned,
                                   Outcome& outcome) {
    outcome.Refused.clear();
    outcome.Reason.clear();
    outcome.Killed.clear();
    if (signal.DamageDatas.IsNull() || signal.DamageDatas->empty()) return;
    const auto& records = *signal.DamageDatas;
    const std::int32_t authorId = signal.DamageAuthor ? signal.DamageAuthor->Id : -1;
    std::string all;
    const Bound* bound = nullptr;
    if (!owned) {
        all = "damage by unit " + std::to_string(authorId) + ", which the sender does not control";
    } else if (!signal.EquipmentIdData) {
        all = "damage without equipment";
    } else {
        const std::int32_t equipment = signal.EquipmentIdData->Id;
        bound = &BoundOf(*units_[static_cast<size_t>(authorId)], equipment);
        // Developer damage names no item (0). An inventory's first item has that id too: damage with
        // such an item is a weapon's like any other.
        if (equipment == 0 && !bound->problem.empty()) {
            bound = nullptr;
            if (!developer) all = "developer damage (it needs a developer server)";
        } else if (!bound->problem.empty()) {
            all = "damage with " + bound->problem;
        } else if (bound->rays > 0 && records.size() > static_cast<size_t>(bound->rays)) {
            all = std::to_string(records.size()) + " damage records for a gun of " +
                  std::to_string(bound->rays) + " rays";
        }
    }
    if (!all.empty()) {
        outcome.Refused = records;
        outcome.Reason = std::move(all);
        return;
    }
    const auto& authorHealth = units_[static_cast<size_t>(authorId)]->health;
    const bool authorDead = authorHealth && authorHealth->Dead;
    for (const auto& d : records) {
        std::string problem = Problem(d.get(), authorId, bound);
        if (problem.empty() && authorDead && !d->IgnoreAuthorDeath)
            problem = "damage by unit " + std::to_string(authorId) + ", which is dead";
        if (!problem.empty()) {
            if (outcome.Refused.empty()) outcome.Reason = std::move(problem);
            outcome.Refused.push_back(d);
            continue;
        }
        auto& health = units_[static_cast<size_t>(d->Receiver->Id)]->health;
        // Dead and immortal units take the record but nothing changes.
        if (!health || health->Dead || health->Immortal) continue;
        processor_.AddDamage(*health, *d, signal.EquipmentIdData);
        if (health->CurrentHealth() <= 0) {
            health->OnDead(std::make_shared<IdIntData>(authorId));
            outcome.Killed.push_back(d->Receiver->Id);
        }
    }
}

}  // namespace fox::peers::matchhost
