#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadePostActivationData.h"
#include "shared-logic/data/Inventory.h"

namespace fox::peers::matchhost {

// The limits of a throw's start state.
struct GrenadeLimits {
    // How far from the thrower's streamed position a throw may start, in metres.
    float MaxThrowDistance = 5.0f;
    // The fastest a throw may start, in metres per second.
    float MaxThrowSpeed = 40.0f;
    // How long after an area's end its last ticks may still arrive, ms.
    std::int32_t AreaGraceMs = 500;
};

// The match host's judge of grenades: each accepted grenade use by its id (the use's network view),
// its one explosion and one blast, the start of its throw, and the ticks of the areas that periodic
// grenades leave.
class GrenadeAuthority {
public:
    explicit GrenadeAuthority(GrenadeLimits limits = {}) : limits_(limits) {}

    // The unit's grenade items from its inventory, whose definitions are wrapped already.
    void AddUnit(std::int32_t unit, const std::shared_ptr<shared::protocol::Inventory>& inventory);
    bool IsGrenade(std::int32_t unit, std::int32_t item) const;

    // Before a use counts: why a grenade use cannot be accepted ("" when it can). `actor` is its sender.
    std::string CheckActivation(std::int32_t unit, std::int32_t item,
                                const matchnet::protocol::ActivationData* data, std::int32_t actor) const;
    // An accepted grenade use.
    void Activated(std::int32_t unit, std::int32_t item,
                   const matchnet::protocol::GrenadeActivationData& data, std::int32_t now);
    // Why a throw's start state is refused ("" when it passes); `position` is where its thrower stands
    // (unknown: the distance is not measured).
    std::string CheckThrow(std::int32_t unit, std::int32_t item,
                           const matchnet::protocol::ActivationData* data,
                           const std::optional<matchnet::match::MapPoint>& position) const;
    // The throw of the unit's latest grenade of that item went out.
    void Thrown(std::int32_t unit, std::int32_t item);
    // The unit that threw the grenade, or -1 for an unknown id.
    std::int32_t OwnerOf(std::int32_t grenade) const;
    // Why the explosion is refused; an accepted one is recorded at `now`.
    std::string Explode(std::int32_t grenade, std::int32_t now);
    // Why a grenade's hits are refused (one report per exploded grenade); `units` bounds its records.
    std::string Hits(std::int32_t grenade, std::size_t records, std::size_t units);
    // The damage records of a grenade item the host refuses, and why the first was: a blast must name an
    // exploded grenade of its author once; an area's tick must come while one of the author's areas
    // runs, no larger than its tick, no more often than its ticks per second per receiver.
    std::vector<std::shared_ptr<matchnet::protocol::DamageData>> CheckDamage(
        const matchnet::protocol::ApplyDamageSignal& signal, std::int32_t now, std::string& reason);

private:
    struct Item {
        bool periodic = false;
        float damagePerTick = 0.0f;
        float ticksPerSecond = 0.0f;
        std::int32_t lifetimeMs = 0;
    };
    struct Grenade {
        std::int32_t unit = 0;
        std::int32_t item = 0;
        bool launched = false;
        std::optional<std::int32_t> explodedAt;
        bool blasted = false;
        bool hitsReported = false;
    };

    const Item* ItemOf(std::int32_t unit, std::int32_t item) const;
    // The latest grenade of the unit's item that is not launched yet.
    const Grenade* Pending(std::int32_t unit, std::int32_t item) const;
    std::int32_t ActiveAreas(std::int32_t unit, std::int32_t item, std::int32_t now, const Item& def) const;

    GrenadeLimits limits_;
    std::map<std::pair<std::int32_t, std::int32_t>, Item> items_;
    std::map<std::int32_t, Grenade> grenades_;
    // Tick moments by author, item and receiver, oldest first.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::deque<std::int32_t>> ticks_;
};

}  // namespace fox::peers::matchhost
