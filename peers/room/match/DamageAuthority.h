#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match-network/protocol/damage/DamageProcessor.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::peers::matchhost {

// The largest factors a client may put on an item's damage (each at least 1), and how far its signals
// may bunch up on their way.
struct DamageFactors {
    // The early-player damage buff (the larger end of the match's ramp).
    float DamageBuff = 1.0f;
    // What the unit's states (aiming, crouching) may add.
    float StateMod = 1.0f;
    // The top of the damage curve over distance.
    float Curve = 1.0f;
    // A gun's shots may come this much closer together than its rate allows.
    std::int32_t LagAllowanceMs = 500;
    // An emptied magazine refills no sooner than this, less the lag allowance.
    std::int32_t MinReloadMs = 1000;
};

// The match host's judge of damage: checks every damage record a client sends against who sent it,
// the units involved and the author's item, and applies the ones that pass with the shared damage
// rules. Holds the health of every spawned unit with a health table.
class DamageAuthority {
public:
    // Unit ids below clients × 10.
    DamageAuthority(std::int32_t clients, DamageFactors factors,
                    std::shared_ptr<const shared::DefinitionsWrapper> items);

    // A spawned unit; without a health table it takes no damage. The inventory's items get their
    // definitions here; the unit wears its default-selected set.
    void AddUnit(std::int32_t id, std::uint8_t team, bool bot,
                 std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> health,
                 std::shared_ptr<shared::protocol::Inventory> inventory);
    // A dead unit spawned again: its sums go back to 0 and its guns are full. False when it is not dead.
    bool Revive(std::int32_t id);
    // Spawn protection and the end of the match: an immortal unit takes no damage. False for a unit
    // without health.
    bool SetImmortal(std::int32_t id, bool immortal);
    // A first-aid kit on a live unit, by the shared heal rules. False for a dead unit or one without health.
    bool Heal(std::int32_t id, float amount, matchnet::protocol::HealType type);
    // The unit took up one of its sets (what it wears changes with it) and drew one of its weapons (an
    // additional weapon is full each time it is drawn).
    void Chose(std::int32_t id, std::int32_t equipmentId, std::int32_t weaponItem);

    struct Outcome {
        // The records that failed, in order, and why the first failed.
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>> Refused;
        std::string Reason;
        // The records that changed a unit's health, in order: what the other clients hear of.
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>> Applied;
        // Units this signal killed.
        std::vector<std::int32_t> Killed;
    };
    // `controls` says whether the sender controls a unit (its user's actor, the master for a bot);
    // `developer` whether the server runs developer mode; `now` is the match clock (ms).
    template <class Controls>
    void Apply(const matchnet::protocol::ApplyDamageSignal& signal, bool developer, std::int32_t now,
               Controls&& controls, Outcome& outcome) {
        const std::int32_t author = signal.DamageAuthor ? signal.DamageAuthor->Id : -1;
        const bool owned = Known(author) && controls(author);
        ApplyChecked(signal, developer, now, owned, outcome);
    }

    const matchnet::protocol::DamageableHealthState* Health(std::int32_t id) const;
    bool Known(std::int32_t id) const;
    // The most rays one shot of the unit's guns casts: at least 1 for a known unit, 0 for another.
    std::int32_t MostRays(std::int32_t id) const;
    // Whether the item is one of the unit's grenades.
    bool IsGrenade(std::int32_t id, std::int32_t equipment) const;

private:
    // What damage an item does, by its definitions.
    enum class Kind { Gun, Melee, Frag, Periodic };
    struct Bound {
        std::int32_t equipment = 0;
        std::string problem;
        Kind kind = Kind::Gun;
        // The damage type of its records.
        matchnet::protocol::DamageType type = matchnet::protocol::DamageType::None;
        float amount = 0;
        float armorMod = 0;
        float criticalMod = 0;
        // 0: no limit.
        std::int32_t rays = 0;
        // A gun's time between shots and its magazine (0: no limit).
        std::int32_t intervalMs = 0;
        std::int32_t magazine = 0;
        bool additional = false;
    };
    // A gun's shots as the host counted them.
    struct Shots {
        double credit = 0;
        std::int32_t last = 0;
        std::int32_t inMagazine = 0;
        bool started = false;
    };
    struct Unit {
        std::uint8_t team = 0;
        bool bot = false;
        std::optional<matchnet::protocol::DamageableHealthState> health;
        std::shared_ptr<shared::protocol::Inventory> inventory;
        // What the unit wears in its current set.
        matchnet::protocol::ItemList worn;
        // Per equipment id, made on first use, until the unit takes up another set.
        std::vector<Bound> bounds;
        std::map<std::int32_t, Shots> shots;
    };

    void ApplyChecked(const matchnet::protocol::ApplyDamageSignal& signal, bool developer, std::int32_t now,
                      bool owned, Outcome& outcome);
    const Bound& BoundOf(Unit& author, std::int32_t equipment);
    Bound MakeBound(const Unit& author, std::int32_t equipment) const;
    std::string Problem(const matchnet::protocol::DamageData* d, std::int32_t author,
                        const Bound* bound) const;
    // Why this shot of a gun comes too soon (its rate, its magazine); empty when it may come now, and
    // then it is counted.
    std::string Shoot(Unit& author, const Bound& bound, std::int32_t now) const;
    static void Wear(Unit& unit, const std::shared_ptr<shared::protocol::Item>& set);

    std::vector<std::optional<Unit>> units_;
    DamageFactors factors_;
    std::shared_ptr<const shared::DefinitionsWrapper> items_;
    matchnet::protocol::DamageProcessor processor_;
    // The bound of equipment that failed its lookup: not kept per unit, so ids named at random add nothing.
    Bound refused_;
};

}  // namespace fox::peers::matchhost
