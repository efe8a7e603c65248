/*
 * Keeps one entry per unit and item, and decides uses against it. AddUnit fills the entries from
 * an inventory, Activate checks and books a use, and PostActivation then lets one follow-up
 * through. Snapshot reports the resulting counts and stamps. A refused use leaves its entry
 * untouched, so the caller can simply drop it.
 */
#include "peers/room/match/ConsumableAuthority.h"
#include "peers/room/match/HostClock.h"
#include "peers/room/match/MatchItems.h"

#include <algorithm>
#include <cmath>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

ConsumableAuthority::Decision Refused(std::string reason) {
    ConsumableAuthority::Decision d;
    d.Reason = std::move(reason);
    return d;
}

}  // namespace

void ConsumableAuthority::AddUnit(std::int32_t unit, const std::shared_ptr<Inventory>& inventory) {
    if (!inventory) return;
    for (const auto& item : inventory->Items()) {
        auto id = item ? item->GetData<IdIntData>() : nullptr;
        if (!id) continue;
        auto gamePlay = item->GetData<ConsumableGamePlayData>();
        auto consume = DefOf<shared::ItemConsumeDef>(*item);
        // Past this check `consume` is non-null whenever `gamePlay` is null, which the count below
        // relies on.
        if (!gamePlay && !consume) continue;
        Entry e;
        auto amount = item->GetData<AmountData>();
        // The counts the client's activator gave the item; otherwise the definitions' in-match count.
        e.owned = gamePlay ? gamePlay->NetworkInventoryCount : (amount ? amount->Amount : 0);
        // Without game-play data, owning 5 with an in-match count of 2 gives 2 usable and 5 owned.
        e.count = gamePlay ? gamePlay->CurrentCount : std::min(e.owned, consume->InMatchCount);
        e.owned = std::max(0, e.owned);
        e.count = std::max(0, e.count);
        if (auto cooldown = DefOf<shared::ItemCooldownDef>(*item);
            cooldown && std::isfinite(cooldown->Cooldown))
            e.cooldownMs =
                static_cast<std::int32_t>(std::clamp(cooldown->Cooldown, 0.0f, 86400.0f) * 1000.0f);
        // The ticks are folded into one amount: 20 at once plus 4 ticks of 5 heals 40. A total
        // that is zero, negative or not finite leaves `heal` unset, so the use heals nothing.
        if (auto heal = DefOf<ItemHealDef>(*item); heal && heal->TickNumber >= 1) {
            const float total = static_cast<float>(heal->InstaHeal) +
                                static_cast<float>(heal->TickHeal) * static_cast<float>(heal->TickNumber);
            if (std::isfinite(total) && total > 0) e.heal = total;
            e.healType = static_cast<HealType>(static_cast<std::int32_t>(heal->HealingType));
        }
        // Overwrites an earlier entry with the same key, so adding a unit again also resets its
        // cooldown, stamp and pending follow-up.
        entries_[{unit, id->Id}] = e;
    }
}

ConsumableAuthority::Decision ConsumableAuthority::Activate(std::int32_t unit, std::int32_t item,
                                                            const ActivationData* data, std::int32_t now,
                                                            bool infinite) {
    auto it = entries_.find({unit, item});
    if (it == entries_.end()) return Refused("no such consumable");
    Entry& e = it->second;
    if (!data) return Refused("no activation data");
    if (e.count <= 0 && !infinite) return Refused("none left");
    if (e.usedAt && !Reached(now, After(*e.usedAt, e.cooldownMs))) return Refused("in cooldown");
    // With `infinite` a use can get here at count 0; the guard keeps the count from going negative
    // and leaves `owned` alone.
    if (e.count > 0) {
        --e.count;
        e.owned = std::max(0, e.owned - 1);
    }
    // Kept apart from the stamp, which may run 1 ms ahead: two uses at 5000 are stamped 5000 and
    // 5001, while the cooldown still runs from 5000.
    e.usedAt = now;
    // A new stamp for every use, so that each confirmation is seen as new.
    e.stamp = e.stamp && *e.stamp == now ? After(now, 1) : now;
    // A flag, not a counter: two uses before a follow-up still allow only one.
    e.followUpDue = true;
    Decision d;
    d.Accepted = true;
    d.Heal = e.heal;
    d.HealType = e.healType;
    return d;
}

bool ConsumableAuthority::PostActivation(std::int32_t unit, std::int32_t item) {
    auto it = entries_.find({unit, item});
    if (it == entries_.end() || !it->second.followUpDue) return false;
    it->second.followUpDue = false;
    return true;
}

rt::Nullable<std::vector<std::shared_ptr<ConsumableSnapshotData>>> ConsumableAuthority::Snapshot() const {
    std::vector<std::shared_ptr<ConsumableSnapshotData>> list;
    for (const auto& [key, e] : entries_) {
        auto s = std::make_shared<ConsumableSnapshotData>();
        s->Id = std::make_shared<IdIntData>(key.first);
        s->ItemIntId = std::make_shared<IdIntData>(key.second);
        s->Count = e.count;
        s->NetworkInventoryCount = e.owned;
        s->LastActivationData = e.stamp;
        list.push_back(std::move(s));
    }
    return list;
}

std::int32_t ConsumableAuthority::Count(std::int32_t unit, std::int32_t item) const {
    auto it = entries_.find({unit, item});
    return it == entries_.end() ? -1 : it->second.count;
}

}  // namespace fox::peers::matchhost
