/*
 * Judges grenades from recorded facts: a use is checked and then stored under its network view id,
 * and its throw, explosion, hits and damage are later tested against that record. AddUnit has to
 * run first, because an item absent from items_ counts as no grenade and passes the item checks
 * untouched. The check methods answer with an empty string when they have no objection. Activated
 * and Thrown do no checking of their own, whereas Explode, Hits and CheckDamage mark the record as
 * they accept, so a repeat is refused.
 */
#include "peers/room/match/GrenadeAuthority.h"
#include "peers/room/match/MatchItems.h"

#include <algorithm>
#include <cmath>

#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// The size test comes first so that callers may index 0 to 2 on the array; one NaN or infinite
// component fails the whole vector.
bool FiniteVector3(const VectorN* v) {
    if (!v || !v->Array || v->Array->size() != 3) return false;
    for (float f : *v->Array)
        if (!std::isfinite(f)) return false;
    return true;
}

// Milliseconds from `then` to `now` across the clock's wrap.
std::int32_t SinceMs(std::int32_t now, std::int32_t then) {
    // Subtracting as unsigned keeps the difference right across the wrap: from 2147483647 to
    // -2147483648 gives 1, where signed subtraction would overflow.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then));
}

// Rounding of what clients compute in floats.
constexpr float kTolerance = 1.0001f;

}  // namespace

// Keeps, per unit and item, the few numbers that CheckDamage needs. Items without an id or a
// grenade definition are skipped, and a repeated item id overwrites the earlier entry.
void GrenadeAuthority::AddUnit(std::int32_t unit, const std::shared_ptr<Inventory>& inventory) {
    if (!inventory) return;
    for (const auto& item : inventory->Items()) {
        auto id = item ? item->GetData<IdIntData>() : nullptr;
        auto grenade = item ? DefOf<shared::ItemGrenadeDef>(*item) : nullptr;
        if (!id || !grenade) continue;
        Item e;
        e.periodic = grenade->GrenadeType == shared::GrenadeType::Periodic;
        // Without a damage definition the numbers stay 0, so ticks of such a periodic item may
        // carry no damage above 0. Non-finite or negative values also end up as 0.
        if (auto damage = DefOf<shared::ItemDamageDef>(*item)) {
            e.damagePerTick =
                std::isfinite(damage->DamagePerTick) ? std::max(damage->DamagePerTick, 0.0f) : 0.0f;
            e.ticksPerSecond =
                std::isfinite(damage->TickPerSeconds) ? std::max(damage->TickPerSeconds, 0.0f) : 0.0f;
            const float lifetime =
                std::isfinite(damage->Lifetime) ? std::clamp(damage->Lifetime, 0.0f, 3600.0f) : 0.0f;
            // The clamp to 3600 s caps this at 3,600,000 ms, so the cast and the later sum with
            // the grace time fit 32 bits.
            e.lifetimeMs = static_cast<std::int32_t>(lifetime * 1000.0f);
        }
        items_[{unit, id->Id}] = e;
    }
}

const GrenadeAuthority::Item* GrenadeAuthority::ItemOf(std::int32_t unit, std::int32_t item) const {
    auto it = items_.find({unit, item});
    return it == items_.end() ? nullptr : &it->second;
}

bool GrenadeAuthority::IsGrenade(std::int32_t unit, std::int32_t item) const {
    return ItemOf(unit, item) != nullptr;
}

std::string GrenadeAuthority::CheckActivation(std::int32_t unit, std::int32_t item,
                                              const ActivationData* data, std::int32_t actor) const {
    // An item that is no grenade gets no objection, so the check can be asked about any item use.
    if (!IsGrenade(unit, item)) return {};
    const auto* grenade = dynamic_cast<const GrenadeActivationData*>(data);
    if (!grenade || !grenade->NetworkData) return "a grenade use without its grenade";
    if (grenade->NetworkData->OwnerId != actor) return "a grenade owned by another actor";
    // Records are not erased after an explosion, so an id stays taken even when its grenade is
    // spent.
    if (grenades_.contains(grenade->NetworkData->ViewId)) return "a grenade id in use";
    return {};
}

void GrenadeAuthority::Activated(std::int32_t unit, std::int32_t item, const GrenadeActivationData& data,
                                 std::int32_t) {
    if (!data.NetworkData) return;
    Grenade g;
    g.unit = unit;
    g.item = item;
    // Assignment would replace an existing record and reset its flags, which is why
    // CheckActivation has to pass before this is called.
    grenades_[data.NetworkData->ViewId] = g;
}

const GrenadeAuthority::Grenade* GrenadeAuthority::Pending(std::int32_t unit, std::int32_t item) const {
    const Grenade* found = nullptr;
    // The map runs in rising id order and later matches overwrite earlier ones, so the unlaunched
    // grenade with the highest id is returned.
    for (const auto& [id, g] : grenades_)
        if (g.unit == unit && g.item == item && !g.launched) found = &g;
    return found;
}

std::string GrenadeAuthority::CheckThrow(std::int32_t unit, std::int32_t item, const ActivationData* data,
                                         const std::optional<matchnet::match::MapPoint>& position) const {
    if (!IsGrenade(unit, item)) return {};
    const auto* post = dynamic_cast<const GrenadePostActivationData*>(data);
    if (!post) return "a grenade throw without its start";
    if (!FiniteVector3(post->Position.get()) || !FiniteVector3(post->Velocity.get()))
        return "a grenade throw off the map";
    const auto& v = *post->Velocity->Array;
    const float speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Finite components can still overflow to infinity when squared; infinity exceeds the limit
    // too, so such a throw is refused.
    if (speed > limits_.MaxThrowSpeed) return "a grenade thrown at " + std::to_string(speed) + " m/s";
    // Measured from where the thrower stands (its spawn point before it streams a position).
    if (position) {
        const auto& p = *post->Position->Array;
        const float dx = p[0] - position->x, dy = p[1] - position->y, dz = p[2] - position->z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance > limits_.MaxThrowDistance)
            return "a grenade thrown from " + std::to_string(distance) + " m away from its thrower";
    }
    return {};
}

void GrenadeAuthority::Thrown(std::int32_t unit, std::int32_t item) {
    // The cast is sound because this method is not const and Pending points into its own map. With
    // no grenade waiting, nothing happens.
    if (auto* g = const_cast<Grenade*>(Pending(unit, item))) g->launched = true;
}

std::int32_t GrenadeAuthority::OwnerOf(std::int32_t grenade) const {
    auto it = grenades_.find(grenade);
    return it == grenades_.end() ? -1 : it->second.unit;
}

std::string GrenadeAuthority::Explode(std::int32_t grenade, std::int32_t now) {
    auto it = grenades_.find(grenade);
    if (it == grenades_.end()) return "the explosion of unknown grenade " + std::to_string(grenade);
    if (it->second.explodedAt) return "a second explosion of grenade " + std::to_string(grenade);
    it->second.explodedAt = now;
    // An exploded grenade also counts as launched; otherwise Pending could pick it for the unit's
    // next throw.
    it->second.launched = true;
    return {};
}

std::string GrenadeAuthority::Hits(std::int32_t grenade, std::size_t records, std::size_t units) {
    auto it = grenades_.find(grenade);
    if (it == grenades_.end()) return "the hits of unknown grenade " + std::to_string(grenade);
    if (!it->second.explodedAt)
        return "the hits of grenade " + std::to_string(grenade) + " before it exploded";
    if (it->second.hitsReported) return "the hits of grenade " + std::to_string(grenade) + " again";
    // One hit per unit is the ceiling: with 8 units, 9 records are refused. A refused report
    // leaves hitsReported unset, so a corrected one can still be accepted.
    if (records > units)
        return std::to_string(records) + " hits of grenade " + std::to_string(grenade) + " for " +
               std::to_string(units) + " units";
    it->second.hitsReported = true;
    return {};
}

std::int32_t GrenadeAuthority::ActiveAreas(std::int32_t unit, std::int32_t item, std::int32_t now,
                                           const Item& def) const {
    std::int32_t n = 0;
    for (const auto& [id, g] : grenades_)
        if (g.unit == unit && g.item == item && g.explodedAt) {
            const std::int32_t age = SinceMs(now, *g.explodedAt);
            // With a lifetime of 4000 ms and 500 ms of grace, an area counts up to and including
            // age 4500. A negative age, an explosion later than `now`, does not count.
            if (age >= 0 && age <= def.lifetimeMs + limits_.AreaGraceMs) ++n;
        }
    return n;
}

std::vector<std::shared_ptr<DamageData>> GrenadeAuthority::CheckDamage(const ApplyDamageSignal& signal,
                                                                       std::int32_t now,
                                                                       std::string& reason) {
    std::vector<std::shared_ptr<DamageData>> refused;
    // Returning an empty list means only that nothing is refused on grenade grounds; the same
    // holds below for items that are no grenade of the author.
    if (!signal.DamageAuthor || !signal.EquipmentIdData || signal.DamageDatas.IsNull()) return refused;
    const std::int32_t author = signal.DamageAuthor->Id;
    const std::int32_t item = signal.EquipmentIdData->Id;
    const Item* def = ItemOf(author, item);
    if (!def) return refused;
    const auto& records = *signal.DamageDatas;
    if (!def->periodic) {
        // A missing source becomes -1 and is looked up like any other id. The grenade found must
        // match both author and item, so a blast cannot borrow another unit's grenade.
        const std::int32_t source = signal.DamageSource ? signal.DamageSource->Id : -1;
        auto it = grenades_.find(source);
        std::string why;
        if (it == grenades_.end() || it->second.unit != author || it->second.item != item)
            why = "a blast of no grenade of unit " + std::to_string(author);
        else if (!it->second.explodedAt)
            why = "the blast of grenade " + std::to_string(source) + " before it exploded";
        else if (it->second.blasted)
            why = "a second blast of grenade " + std::to_string(source);
        if (!why.empty()) {
            reason = std::move(why);
            // A blast stands or falls as a whole: all its records are refused together, and only
            // an accepted one uses up the grenade's single blast.
            return records;
        }
        it->second.blasted = true;
        return refused;
    }
    // The allowance scales with the running areas: at 2.5 ticks per second, two areas allow 2 × (3
    // + 1) = 8 ticks per receiver in a second.
    const std::int32_t areas = ActiveAreas(author, item, now, *def);
    // A tick on entering and one per period after: a receiver takes at most the rate, plus the entry's,
    // in any second, from each running area.
    const auto allowed =
        static_cast<std::size_t>(areas * static_cast<std::int32_t>(std::ceil(def->ticksPerSecond) + 1));
    for (const auto& d : records) {
        std::string why;
        if (!d || !d->Receiver) {
            why = "an empty tick";
        } else if (areas == 0) {
            why = "a tick with no area of unit " + std::to_string(author) + " running";
        } else if (!(d->Amount <= def->damagePerTick * kTolerance)) {
            // The comparison is written as a negated <= so that a NaN amount lands here as well; a
            // plain > would let it through.
            why = "a tick of " + std::to_string(d->Amount) + " over " + std::to_string(def->damagePerTick);
        } else {
            // This is a sliding window: moments 1000 ms old or older drop out before counting.
            // Only accepted ticks are added, so refused ones do not use up the allowance.
            auto& moments = ticks_[{author, item, d->Receiver->Id}];
            while (!moments.empty() && SinceMs(now, moments.front()) >= 1000) moments.pop_front();
            if (moments.size() >= allowed)
                why = "more than " + std::to_string(allowed) + " ticks a second on unit " +
                      std::to_string(d->Receiver->Id);
            else
                moments.push_back(now);
        }
        if (why.empty()) continue;
        // Only the first refusal sets the reason; later ones just join the list, while the
        // remaining records are still judged one by one.
        if (refused.empty()) reason = std::move(why);
        refused.push_back(d);
    }
    return refused;
}

}  // namespace fox::peers::matchhost
