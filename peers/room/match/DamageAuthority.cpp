/*
 * Decides which reported damage the host applies to its units' health. Each unit has a slot,
 * filled by AddUnit, with its health, inventory, worn items, cached limits and shot history.
 * ApplyChecked finds or builds the limits of the author's item through BoundOf and MakeBound,
 * checks the signal as a whole, with Shoot pacing the guns, and then puts each record through
 * Problem before the processor touches the receiver's health. Wear drops the cached limits when
 * the worn set changes, since they depend on it.
 */
#include "peers/room/match/DamageAuthority.h"
#include "peers/room/match/MatchItems.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <utility>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Room for the float arithmetic of a client that computed the same product in another order.
constexpr float kSlack = 1.0001f;

// NaN and infinity fail whatever the limit is. With a limit of 100, a value of 100.005 still
// passes and 100.02 does not.
bool Within(float value, float limit) {
    return std::isfinite(value) && value <= limit * kSlack;
}

std::string FactorText(float value) {
    return std::to_string(value);
}

}  // namespace

DamageAuthority::DamageAuthority(std::int32_t clients, DamageFactors factors,
                                 std::shared_ptr<const shared::DefinitionsWrapper> items)
    : units_(static_cast<size_t>(std::max(0, clients)) *
             matchnet::match::MatchDataIdConverter::MaxUnitsPerClient),
      factors_(factors),
      items_(std::move(items)) {
    // Factors below 1 are raised to 1, so their product can only widen a damage limit, never push
    // it under the item's own damage. A NaN also becomes 1, because std::max keeps its first
    // argument when the comparison is false.
    factors_.DamageBuff = std::max(1.0f, factors_.DamageBuff);
    factors_.StateMod = std::max(1.0f, factors_.StateMod);
    factors_.Curve = std::max(1.0f, factors_.Curve);
    factors_.LagAllowanceMs = std::max(0, factors_.LagAllowanceMs);
    factors_.MinReloadMs = std::max(0, factors_.MinReloadMs);
}

// Guards the slot lookups by id: a slot is an optional that stays empty until AddUnit fills it, so
// both the range and the presence have to hold before it is dereferenced.
bool DamageAuthority::Known(std::int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < units_.size() && units_[static_cast<size_t>(id)].has_value();
}

// The largest ray count among all carried guns, not that of the gun in hand: a unit with guns of 1
// and 8 rays gets 8. A known unit without a gun gets 1, an unknown one 0.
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

bool DamageAuthority::IsGrenade(std::int32_t id, std::int32_t equipment) const {
    if (!Known(id)) return false;
    const auto& inventory = units_[static_cast<size_t>(id)]->inventory;
    auto item = inventory ? inventory->FindById(equipment) : nullptr;
    return item && DefOf<shared::ItemGrenadeDef>(*item);
}

// Points into the unit's slot, so a caller can read it before and after Heal and see the change,
// as the consumable rules do. It must not be kept across an AddUnit for the same id, which
// replaces the slot's contents.
const DamageableHealthState* DamageAuthority::Health(std::int32_t id) const {
    if (!Known(id)) return nullptr;
    const auto& health = units_[static_cast<size_t>(id)]->health;
    return health ? &*health : nullptr;
}

// The armour and critical limits are computed from the worn items, so the cached bounds have to go
// together with the old set. A null set, or one without equipment data, leaves the unit wearing
// nothing.
void DamageAuthority::Wear(Unit& unit, const std::shared_ptr<Item>& set) {
    unit.worn.clear();
    unit.bounds.clear();
    auto equipment = set ? set->GetData<EquipmentData>() : nullptr;
    if (unit.inventory && equipment)
        unit.worn = matchnet::loadout::UnitLoadout::Worn(*unit.inventory, *equipment);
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
        unit.health.emplace(std::make_shared<IdIntData>(id), team, std::move(health),
                            bot ? DriverType::Bot : DriverType::User);
    // Definitions are wrapped before the inventory is stored, so the lookups that later build the
    // limits find them in place.
    if (inventory && items_)
        for (const auto& item : inventory->Items())
            if (item) items_->WrapDefinitions(*item);
    unit.inventory = std::move(inventory);
    if (unit.inventory) Wear(unit, matchnet::loadout::UnitLoadout::SelectedSet(*unit.inventory));
    // Replaces the slot as a whole: adding an id again starts it with fresh health, no cached
    // limits and no shot history.
    units_[static_cast<size_t>(id)] = std::move(unit);
}

// Switches the worn set to the one with this equipment id, then handles the drawn weapon. An
// unknown equipment id keeps the current set, but the weapon is still looked at.
void DamageAuthority::Chose(std::int32_t id, std::int32_t equipmentId, std::int32_t weaponItem) {
    if (!Known(id)) return;
    Unit& unit = *units_[static_cast<size_t>(id)];
    if (!unit.inventory) return;
    for (const auto& item : unit.inventory->Items()) {
        auto set = item ? item->GetData<EquipmentData>() : nullptr;
        if (set && set->EquipmentId == equipmentId) {
            Wear(unit, item);
            break;
        }
    }
    // Looked up after Wear, so the limits are built for the new set. Drawing a gun of the
    // "Additional" group forgets its shots: the next one starts with full credit and an unused
    // magazine.
    const Bound& drawn = BoundOf(unit, weaponItem);
    if (drawn.problem.empty() && drawn.additional) unit.shots.erase(weaponItem);
}

bool DamageAuthority::Revive(std::int32_t id) {
    if (!Known(id)) return false;
    auto& unit = *units_[static_cast<size_t>(id)];
    auto& health = unit.health;
    // Only a dead unit is revived, so a repeated call returns false and cannot wipe the damage of
    // a living one.
    if (!health || !health->Dead) return false;
    health->Dead = false;
    health->Killer = nullptr;
    health->LastDamageEquipmentIdData = nullptr;
    health->HealAmount = health->ArmorHealAmount = health->HealthDamageAmount = health->ArmorDamageAmount = 0;
    // A unit comes back with every gun full.
    unit.shots.clear();
    return true;
}

bool DamageAuthority::SetImmortal(std::int32_t id, bool immortal) {
    if (!Known(id)) return false;
    auto& health = units_[static_cast<size_t>(id)]->health;
    if (!health) return false;
    health->Immortal = immortal;
    return true;
}

// True means the heal was passed on, not that health was gained; a unit that is dead or has no
// health state gets false.
bool DamageAuthority::Heal(std::int32_t id, float amount, HealType type) {
    if (!Known(id)) return false;
    auto& health = units_[static_cast<size_t>(id)]->health;
    if (!health || health->Dead) return false;
    processor_.Heal(*health, amount, type);
    return true;
}

// Works out the most that one record with this item may claim: amount, factors, type and, for
// guns, pace and magazine. A failure is reported as text in `problem`; the other fields may then
// be half filled, so callers must test `problem` first.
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
        if (auto grenade = DefOf<shared::ItemGrenadeDef>(*item)) {
            // A blast and an area's ticks are the grenade's own: no upgrades, nothing worn.
            b.kind = grenade->GrenadeType == shared::GrenadeType::Periodic ? Kind::Periodic : Kind::Frag;
            b.type = b.kind == Kind::Periodic
                         ? static_cast<matchnet::protocol::DamageType>(grenade->DamageType)
                         : matchnet::protocol::DamageType::None;
            base = damage->Damage ? damage->Damage->BaseValue : 0.0f;
            b.armorMod = DefinitionExtensions::GetArmorDamageMod(*damage, nullptr);
            b.criticalMod = std::max(1.0f, DefinitionExtensions::GetHeadDamageMod(*damage, nullptr));
        } else {
            std::shared_ptr<ItemEquip> equip;
            // The first equipment set in inventory order that holds the item supplies its
            // upgrades, whether or not that set is the one worn. If none holds it, `equip` stays
            // null.
            for (const auto& candidate : author.inventory->Items())
                if (auto set = candidate ? candidate->GetData<EquipmentData>() : nullptr)
                    if ((equip = set->GetEquippedItem(item->GetData<IdIntData>().get()))) break;
            const auto upgrades =
                InventoryUtils::GetUpgradesIncludeDefault(*author.inventory, *item, equip.get(), nullptr);
            const ItemList* installed = upgrades ? &*upgrades : nullptr;
            base = DefinitionExtensions::GetDamage(*damage, installed);
            auto shoot = DefOf<shared::ItemShootDef>(*item);
            // An item with a shoot definition but no rays counts as a melee weapon, so it is held
            // to one record per blow and has no pace or magazine limit.
            b.kind = shoot && shoot->NumberOfRays > 0 ? Kind::Gun : Kind::Melee;
            if (b.kind == Kind::Gun) {
                b.rays = shoot->NumberOfRays;
                if (shoot->FireRate) {
                    // The rate is used as seconds between shots: 0.25 becomes 250 ms. The cap of
                    // 3600 keeps the conversion within 32 bits. An unusable rate leaves the
                    // interval at its default, and Shoot takes 0 to mean no pace limit.
                    const float rate = DefinitionExtensions::GetFireRate(*shoot, installed);
                    if (std::isfinite(rate) && rate > 0)
                        b.intervalMs = static_cast<std::int32_t>(std::min(rate, 3600.0f) * 1000.0f);
                }
                if (shoot->MaxAmmo)
                    b.magazine = std::max(0, DefinitionExtensions::GetMaxAmmo(*shoot, installed));
                auto group = DefOf<shared::ItemGroupDef>(*item);
                const auto& parts = group ? group->GroupArray() : std::vector<std::string>{};
                b.additional = std::find(parts.begin(), parts.end(), "Additional") != parts.end();
            }
            b.armorMod = DefinitionExtensions::GetArmorDamageMod(*damage, &author.worn);
            b.criticalMod = std::max(1.0f, DefinitionExtensions::GetHeadDamageMod(*damage, &author.worn));
        }
        // A damage area's ticks come under the same item.
        base = std::max(base, damage->DamagePerTick);
        // A base of 40 with a buff of 1.5 and the other factors at 1 allows 60 per record. The
        // limit is per record, so a gun with several rays may reach it with each of them.
        b.amount = base * factors_.DamageBuff * factors_.StateMod * factors_.Curve;
    } catch (const std::exception&) {
        b.problem = "equipment " + std::to_string(equipment) + ", whose damage cannot be read";
    }
    return b;
}

// Returns the cached limits or builds them. Failures go into the shared `refused_` and not into
// the unit's list, so ids that name nothing usable do not pile up there. Use the reference at
// once: the next failure overwrites `refused_`, and Wear clears the list.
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

// Books one shot of a gun and returns an empty text, or says why it comes too soon. The history is
// written only at the end, so a refused shot costs no credit and does not move the time of the
// last accepted one.
std::string DamageAuthority::Shoot(Unit& author, const Bound& bound, std::int32_t now) const {
    if (bound.kind != Kind::Gun || (bound.intervalMs <= 0 && bound.magazine <= 0)) return {};
    Shots& shots = author.shots[bound.equipment];
    // On the match clock, across its wrap.
    const auto since =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(shots.last));
    const std::string of = "gun " + std::to_string(bound.equipment);
    double credit = shots.credit;
    // With an interval of 100 ms and an allowance of 200 ms, `most` is 3. A first burst of three
    // shots at the same moment passes, taking the credit from 3 to 0; a fourth is refused until
    // 100 ms have passed. A time earlier than the last shot adds no credit.
    if (bound.intervalMs > 0) {
        // A shot's worth of credit per interval, and as many as the lag allowance covers held back.
        const double most = 1.0 + static_cast<double>(factors_.LagAllowanceMs) / bound.intervalMs;
        credit = shots.started
                     ? std::min(most, credit + std::max(0, since) / static_cast<double>(bound.intervalMs))
                     : most;
        if (credit < 1.0)
            return "shots of " + of + " faster than one in " + std::to_string(bound.intervalMs) + " ms";
    }
    // A pause as long as a reload may have refilled the magazine, whenever it came: the host sees hits,
    // not the misses that emptied it.
    const std::int32_t reload = std::max(0, factors_.MinReloadMs - factors_.LagAllowanceMs);
    // With a minimum reload of 2000 ms and an allowance of 200 ms, a gap of 1800 ms between
    // accepted shots restarts the count. Without such a gap, the 31st shot from a magazine of 30
    // is refused.
    std::int32_t inMagazine = shots.started && since >= reload ? 0 : shots.inMagazine;
    if (bound.magazine > 0 && inMagazine >= bound.magazine) {
        return "more shots of " + of + " than its magazine of " + std::to_string(bound.magazine) +
               " holds before a reload";
    }
    shots.credit = bound.intervalMs > 0 ? credit - 1.0 : 0.0;
    shots.inMagazine = inMagazine + 1;
    shots.last = now;
    shots.started = true;
    return {};
}

// Returns why one record is refused, or an empty text. The author must be a known unit, because
// its team is read without a check. A null `bound` stands for developer damage: the receiver, team
// and sign of the amount are still checked, but no item limits apply.
std::string DamageAuthority::Problem(const DamageData* d, std::int32_t author, const Bound* bound) const {
    if (!d) return "an empty damage record";
    if (!d->Receiver || !Known(d->Receiver->Id))
        return "damage to unit " + (d->Receiver ? std::to_string(d->Receiver->Id) : std::string("none")) +
               ", which is not spawned";
    const std::int32_t receiver = d->Receiver->Id;
    // A unit may hurt itself, although it shares its own team.
    if (receiver != author &&
        units_[static_cast<size_t>(receiver)]->team == units_[static_cast<size_t>(author)]->team)
        return "damage to unit " + std::to_string(receiver) + ", a team-mate";
    if (!std::isfinite(d->Amount) || d->Amount < 0) return "a damage amount of " + FactorText(d->Amount);
    if (!bound) return {};
    if (!Within(d->Amount, bound->amount))
        return "a damage amount of " + FactorText(d->Amount) + " over " + FactorText(bound->amount);
    // The type and the factors are the item's: a record cannot make itself skip armour or take a factor
    // that turns the rules around.
    if (d->DamageType != bound->type)
        return "damage of type " + std::to_string(static_cast<std::int32_t>(d->DamageType)) +
               " with an item of type " + std::to_string(static_cast<std::int32_t>(bound->type));
    // Written as a negated comparison so that NaN is refused too. Zero is refused here, while the
    // critical factor below may be 0.
    if (!(d->ArmorMod > 0) || !Within(d->ArmorMod, bound->armorMod))
        return "an armour factor of " + FactorText(d->ArmorMod) + " outside 0 and " +
               FactorText(bound->armorMod);
    if (!(d->CriticalMod >= 0) || !Within(d->CriticalMod, bound->criticalMod))
        return "a critical factor of " + FactorText(d->CriticalMod) + " outside 0 and " +
               FactorText(bound->criticalMod);
    if (d->IgnoreAuthorDeath && bound->kind != Kind::Frag && bound->kind != Kind::Periodic)
        return "damage that outlives its author with an item that is no grenade";
    return {};
}

// Judges a signal in two stages: a fault of the signal refuses all its records, a fault of one
// record refuses just that one. `owned` may be true only when the author is a spawned unit, since
// its slot is then dereferenced without another check.
void DamageAuthority::ApplyChecked(const ApplyDamageSignal& signal, bool developer, std::int32_t now,
                                   bool owned, Outcome& outcome) {
    // The outcome object is cleared first, so a reused one cannot carry kills or refusals over
    // from an earlier signal, even when this one is empty.
    outcome.Refused.clear();
    outcome.Reason.clear();
    outcome.Applied.clear();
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
        Unit& author = *units_[static_cast<size_t>(authorId)];
        const std::int32_t equipment = signal.EquipmentIdData->Id;
        bound = &BoundOf(author, equipment);
        // Developer damage names no item (0). An inventory's first item has that id too: damage with
        // such an item is a weapon's like any other.
        if (equipment == 0 && !bound->problem.empty()) {
            // Null tells Problem to skip the item limits. It also drops the reference to
            // `refused_`, which describes no usable item.
            bound = nullptr;
            if (!developer) all = "developer damage (it needs a developer server)";
        } else if (!bound->problem.empty()) {
            all = "damage with " + bound->problem;
        } else if (bound->rays > 0 && records.size() > static_cast<size_t>(bound->rays)) {
            all = std::to_string(records.size()) + " damage records for a gun of " +
                  std::to_string(bound->rays) + " rays";
        } else if (bound->kind == Kind::Melee && records.size() > 1) {
            all = std::to_string(records.size()) + " damage records for one blow";
        } else if (bound->kind != Kind::Gun) {
            // A blow or a blast reaches each unit once: one that names a unit twice is no blast at all.
            std::set<std::int32_t> reached;
            for (const auto& d : records)
                if (d && d->Receiver && !reached.insert(d->Receiver->Id).second) {
                    all = "a blow or blast that names unit " + std::to_string(d->Receiver->Id) + " twice";
                    break;
                }
        } else {
            // One signal is one shot, however many rays hit. The shot is booked before the records
            // are judged, so it counts against pace and magazine even if all of them are refused
            // below.
            all = Shoot(author, *bound, now);
        }
    }
    if (!all.empty()) {
        outcome.Refused = records;
        outcome.Reason = std::move(all);
        return;
    }
    const auto& authorHealth = units_[static_cast<size_t>(authorId)]->health;
    // Read once before the loop: when a blast kills its own author in the first record, the
    // records after it still count as those of a living author.
    const bool authorDead = authorHealth && authorHealth->Dead;
    for (const auto& d : records) {
        // Problem refuses a null record or an unknown receiver, so the code below may dereference
        // both once its text is empty.
        std::string problem = Problem(d.get(), authorId, bound);
        if (problem.empty() && authorDead && !d->IgnoreAuthorDeath)
            problem = "damage by unit " + std::to_string(authorId) + ", which is dead";
        if (!problem.empty()) {
            // The reason is that of the first refused record; later ones join the list without
            // changing it.
            if (outcome.Refused.empty()) outcome.Reason = std::move(problem);
            outcome.Refused.push_back(d);
            continue;
        }
        // Records skipped here appear in neither Applied nor Refused, so the outcome's lists need
        // not add up to the signal's records.
        auto& health = units_[static_cast<size_t>(d->Receiver->Id)]->health;
        // Dead and immortal units take the record but nothing changes.
        if (!health || health->Dead || health->Immortal) continue;
        processor_.AddDamage(*health, *d, signal.EquipmentIdData);
        outcome.Applied.push_back(d);
        // Tested after each applied record, so the kill is noted at the one that brings the health
        // to 0. The author is stored as the killer even when it is the receiver itself.
        if (health->CurrentHealth() <= 0) {
            health->OnDead(std::make_shared<IdIntData>(authorId));
            outcome.Killed.push_back(d->Receiver->Id);
        }
    }
}

}  // namespace fox::peers::matchhost
