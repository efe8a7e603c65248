// The match host's snapshots: the whole state of the mode, numbered, and the differences against what
// each actor acknowledged, with the faults tests script on them.

#include "peers/room/match/MatchHostPlugin.h"

#include <algorithm>
#include <optional>

#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsDataSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// The null state carries meaning in a difference: a null list says nothing changed, while an empty
// list is a real value.
template <class T>
using List = rt::Nullable<std::vector<std::shared_ptr<T>>>;

// Compares the serialized bytes, so whatever the serializer writes for T takes part and no element
// type needs its own equality operator. The price is two serializations per element compared.
template <class T>
bool Same(const T& a, const T& b) {
    return platform::MessagePackSerializer::Serialize(a) == platform::MessagePackSerializer::Serialize(b);
}

// Absent when nothing changed; whole when the length changed; otherwise an empty record for each
// unchanged element and the whole element for each changed one.
template <class T>
List<T> DiffList(const List<T>& base, const List<T>& current) {
    // A null current list gives a null result whatever the base holds, which reads the same as no
    // change.
    if (current.IsNull()) return nullptr;
    // Elements are matched by position alone, so lists of different length can't be compared and
    // the current one is sent whole. This test also guards the indexing into base below.
    if (base.IsNull() || base->size() != current->size()) return current;
    List<T> out = std::vector<std::shared_ptr<T>>();
    bool any = false;
    for (size_t i = 0; i < current->size(); ++i) {
        if (Same(*(*base)[i], *(*current)[i])) {
            // The empty record keeps later elements at their own index. With base [A, B, C] and
            // current [A, B2, C] the result is [empty, B2, empty], and the changed element is
            // still found at index 1.
            out->push_back(std::make_shared<T>());
        } else {
            out->push_back((*current)[i]);
            any = true;
        }
    }
    // When every element matched, the list of empty records is thrown away and null is returned.
    // Two empty lists end here too, since the loop never sets the flag.
    return any ? out : List<T>();
}

// Gives the current value only where it differs: false then true gives true, true then true gives
// nothing. A value that went from set to unset also gives nothing, so the result can't express a
// removal.
template <class V>
std::optional<V> DiffValue(const std::optional<V>& base, const std::optional<V>& current) {
    return current == base ? std::nullopt : current;
}

// Compares the end of the game by its reason and winning team. Once a base already holds the same
// ending, later differences leave it out.
std::optional<EndGame> DiffEnd(const std::optional<EndGame>& base, const std::optional<EndGame>& current) {
    if (!current) return std::nullopt;
    if (base && base->GameEndReason == current->GameEndReason && base->WinTeam == current->WinTeam)
        return std::nullopt;
    return current;
}

// Covers the fields both modes share and returns the concrete snapshot type, so that Diff can add
// the mode's own fields to the same object. Lists left null and optionals left unset mean
// unchanged.
template <class Snapshot>
std::shared_ptr<Snapshot> DiffCommon(const Snapshot& base, const Snapshot& current) {
    auto d = std::make_shared<Snapshot>();
    d->DamageableSnapshots = DiffList(base.DamageableSnapshots, current.DamageableSnapshots);
    d->TeamPointsSnapshots = DiffList(base.TeamPointsSnapshots, current.TeamPointsSnapshots);
    d->SpawnableSnapshots = DiffList(base.SpawnableSnapshots, current.SpawnableSnapshots);
    d->ConsumableSnapshot = DiffList(base.ConsumableSnapshot, current.ConsumableSnapshot);
    d->StatisticsSnapshot = DiffList(base.StatisticsSnapshot, current.StatisticsSnapshot);
    d->EquipmentSnapshot = DiffList(base.EquipmentSnapshot, current.EquipmentSnapshot);
    d->EventSnapshot = DiffList(base.EventSnapshot, current.EventSnapshot);
    d->RatingDataSnapshots = DiffList(base.RatingDataSnapshots, current.RatingDataSnapshots);
    d->DamageProtectionDataSnapshots =
        DiffList(base.DamageProtectionDataSnapshots, current.DamageProtectionDataSnapshots);
    // Both single records always travel, with only what changed.
    static const GameStateSnapshot noState;
    static const TimeSnapshot noTime;
    // A missing record is read as one with no values set, so the field comparisons below need no
    // null checks and every value set in the current record counts as changed.
    const GameStateSnapshot& bs = base.GameStateSnapshot ? *base.GameStateSnapshot : noState;
    const GameStateSnapshot& cs = current.GameStateSnapshot ? *current.GameStateSnapshot : noState;
    d->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    d->GameStateSnapshot->ClientsLoaded = DiffValue(bs.ClientsLoaded, cs.ClientsLoaded);
    d->GameStateSnapshot->SceneConfigsReceived = DiffValue(bs.SceneConfigsReceived, cs.SceneConfigsReceived);
    d->GameStateSnapshot->GameStarted = DiffValue(bs.GameStarted, cs.GameStarted);
    d->GameStateSnapshot->EndGame = DiffEnd(bs.EndGame, cs.EndGame);
    const TimeSnapshot& bt = base.TimeSnapshot ? *base.TimeSnapshot : noTime;
    const TimeSnapshot& ct = current.TimeSnapshot ? *current.TimeSnapshot : noTime;
    d->TimeSnapshot = std::make_shared<TimeSnapshot>();
    d->TimeSnapshot->GameStartTimestamp = DiffValue(bt.GameStartTimestamp, ct.GameStartTimestamp);
    return d;
}

// The type of the current snapshot picks the mode. Both arguments must be of the same mode: the
// casts to references throw std::bad_cast on a mismatch. Build chooses the type from the match's
// mode index, so entries in the history agree as long as that index stays the same.
std::shared_ptr<ISnapshot> Diff(const ISnapshot& base, const ISnapshot& current) {
    if (const auto* pc = dynamic_cast<const PointCaptureModeSnapshot*>(&current)) {
        const auto& b = dynamic_cast<const PointCaptureModeSnapshot&>(base);
        auto d = DiffCommon(b, *pc);
        d->ControlPoints = DiffList(b.ControlPoints, pc->ControlPoints);
        return d;
    }
    return DiffCommon(dynamic_cast<const TeamDeathMatchModeSnapshot&>(base),
                      dynamic_cast<const TeamDeathMatchModeSnapshot&>(current));
}

}  // namespace

void MatchHostPlugin::Acknowledge(ActorState& state, std::int32_t n) {
    // Only numbers already given out by Emit are accepted. Zero, negative and future numbers leave
    // the actor's state untouched.
    if (n <= 0 || n > number_) return;
    // Every accepted number is recorded in order of arrival, including repeats and ones older than
    // the newest. The list is capped by dropping its oldest entry.
    state.acknowledgements.push_back(n);
    if (state.acknowledgements.size() > settings_.AcknowledgementsKept)
        state.acknowledgements.erase(state.acknowledgements.begin());
    // Only a newer number moves the base for differences and restarts the count. If 7 is
    // acknowledged and 5 arrives late, 5 joins the list, but the base stays 7 and the count of
    // unacknowledged sends keeps running.
    if (!state.acknowledged || n > *state.acknowledged) {
        state.acknowledged = n;
        state.unacknowledged = 0;
    }
}

// The room's view ids come in blocks of this many per actor.
constexpr std::int32_t kViewsPerActor = 1000;

// Gathers the host's current state into a new snapshot without changing the host. The lambda fills
// what both modes share through their common base, then the mode index decides which concrete type
// is returned. The master's actor number is needed only to name an owner for bots that have not
// spawned.
std::shared_ptr<ISnapshot> MatchHostPlugin::Build(std::int32_t master) const {
    auto fill = [this, master](ModeSnapshotLists& s) {
        s.TeamPointsSnapshots = std::vector<std::shared_ptr<TeamPointsSnapshot>>();
        for (const auto& [team, points] : team_points_) {
            auto t = std::make_shared<TeamPointsSnapshot>();
            t->Id = team;
            t->Points = points;
            t->Kills = TeamKills(team);
            s.TeamPointsSnapshots->push_back(std::move(t));
        }
        s.GameStateSnapshot = std::make_shared<GameStateSnapshot>();
        s.GameStateSnapshot->ClientsLoaded = clients_loaded_;
        s.GameStateSnapshot->SceneConfigsReceived = scene_configs_received_;
        s.GameStateSnapshot->GameStarted = started_;
        // The outcome may be known before it is announced; until then the snapshot shows no
        // ending.
        if (outcome_ && announced_) s.GameStateSnapshot->EndGame = *outcome_;
        s.TimeSnapshot = std::make_shared<TimeSnapshot>();
        s.TimeSnapshot->GameStartTimestamp = start_;
        s.SpawnableSnapshots = std::vector<std::shared_ptr<SpawnableDataSnapshot>>();
        s.EquipmentSnapshot = std::vector<std::shared_ptr<EquipmentSnapshotData>>();
        s.DamageableSnapshots = std::vector<std::shared_ptr<DamageableDataSnapshot>>();
        s.StatisticsSnapshot = std::vector<std::shared_ptr<StatisticsDataSnapshot>>();
        s.ConsumableSnapshot = consumables_.Snapshot();
        s.EventSnapshot = events_;
        // Spawned units come first, each giving a statistics and a spawnable entry. Equipment and
        // health entries are added only where they exist, so those lists can be shorter and their
        // indexes need not line up with the others.
        for (const auto& [id, unit] : units_) {
            const UnitStatistics& stats = StatisticsOf(id);
            auto st = std::make_shared<StatisticsDataSnapshot>();
            st->Id = std::make_shared<IdIntData>(id);
            st->Kills = stats.kills;
            st->Deaths = stats.deaths;
            st->Assists = stats.assists;
            s.StatisticsSnapshot->push_back(std::move(st));
            auto u = std::make_shared<SpawnableDataSnapshot>();
            u->UnitId = std::make_shared<IdIntData>(id);
            u->ClientDataId = unit.client;
            u->Spawned = true;
            u->NetworkViewId = unit.view;
            u->SpawnGroup = unit.group;
            u->SpawnPoint = unit.point;
            u->OwnerId = unit.owner;
            u->DriverType = unit.bot ? DriverType::Bot : DriverType::User;
            u->NetworkOwnerId = unit.owner;
            s.SpawnableSnapshots->push_back(std::move(u));
            // The pointer is shared, not the record copied. Snapshots stay in the history as bases
            // for differences, so a unit's equipment has to be replaced by a new record when it
            // changes; editing it in place would alter the stored bases and hide the change.
            if (unit.equipment) s.EquipmentSnapshot->push_back(unit.equipment);
            if (const auto* health = damage_ ? damage_->Health(id) : nullptr) {
                auto h = std::make_shared<DamageableDataSnapshot>();
                h->Id = std::make_shared<IdIntData>(id);
                h->MaxHealth = health->MaxHealth;
                h->MaxArmor = health->MaxArmor;
                h->HealAmount = health->HealAmount;
                h->ArmorHealAmount = health->ArmorHealAmount;
                h->HealthDamageAmount = health->HealthDamageAmount;
                h->ArmorDamageAmount = health->ArmorDamageAmount;
                h->Dead = health->Dead;
                h->Immortal = health->Immortal;
                h->LastDamageEquipmentIdData = health->LastDamageEquipmentIdData;
                h->Killer = health->Killer;
                s.DamageableSnapshots->push_back(std::move(h));
            }
        }
        // Units not spawned yet are listed too, so that every phone builds them and their owner asks
        // for the spawn: a user's once its actor is in the room, a bot's by the master; none before the
        // host knows what they carry.
        const auto& clients = *match_->ClientsData;
        for (size_t i = 0; i < clients.size() && facts_ready_; ++i) {
            if (!clients[i]) continue;
            const bool bot = clients[i]->DriverType == DriverType::Bot;
            // Zero stands for no owner yet. A user's client keeps it until an actor bound to that
            // client index is found.
            std::int32_t owner = bot ? master : 0;
            if (!bot)
                for (const auto& [actor, state] : actors_)
                    if (state.user && state.client == static_cast<std::int32_t>(i)) owner = actor;
            // Skips a user whose actor is not in the room, and bots while there is no positive
            // master number.
            if (owner <= 0) continue;
            const auto count = clients[i]->UnitDatas ? clients[i]->UnitDatas->size() : 0;
            for (size_t u = 0; u < count; ++u) {
                // Each client has its own range of ids: unit 1 of client 2 gets 2 *
                // MaxUnitsPerClient + 1. The same id is the key in units_, which is how the next
                // check recognises a spawned unit.
                const auto id =
                    static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient +
                    static_cast<std::int32_t>(u);
                // A spawned unit was already listed by the loop above; without this check it would
                // appear twice.
                if (units_.contains(id)) continue;
                auto p = std::make_shared<SpawnableDataSnapshot>();
                p->UnitId = std::make_shared<IdIntData>(id);
                p->ClientDataId = static_cast<std::int32_t>(i);
                p->Spawned = false;
                p->OwnerId = owner;
                // Driven by nobody until spawned: the spawn gives it its driver.
                p->DriverType = DriverType::None;
                p->NetworkOwnerId = owner;
                // From the top of the owner's block of view ids, which its phone fills from the bottom.
                p->NetworkViewId = owner * kViewsPerActor + kViewsPerActor - 1 - id;
                // As an example, owner 2 and unit id 3 give the view id 2 * 1000 + 1000 - 1 - 3 =
                // 2996. The result stays inside the owner's block only for unit ids from 0 to 999.
                s.SpawnableSnapshots->push_back(std::move(p));
            }
        }
        // By unit id, so that a spawn changes its entry in place and the differences stay small.
        std::stable_sort(s.SpawnableSnapshots->begin(), s.SpawnableSnapshots->end(),
                         [](const auto& a, const auto& b) { return a->UnitId->Id < b->UnitId->Id; });
    };
    if (match_->GameModeIndex == matchnet::match::GameModeIds::PointCapture) {
        auto s = std::make_shared<PointCaptureModeSnapshot>();
        fill(*s);
        s->ControlPoints = std::vector<std::shared_ptr<ControlPointSnapshot>>();
        for (size_t i = 0; i < map_.ControlPoints.size(); ++i) {
            // The runs are matched to the map's control points by index, so point_runs_ must hold
            // an entry for each point, in the map's order.
            const PointRun& run = point_runs_[i];
            auto p = std::make_shared<ControlPointSnapshot>();
            p->Id = map_.ControlPoints[i].Id;
            p->CurrentCapturePoints = run.capture;
            p->ControlPointStateDescriptor = run.state;
            p->ControlPointPopulation = run.population;
            p->CPPopulationChanged = run.changed;
            s->ControlPoints->push_back(std::move(p));
        }
        return s;
    }
    auto s = std::make_shared<TeamDeathMatchModeSnapshot>();
    fill(*s);
    return s;
}

// Wraps a snapshot in the signal of its mode. The source is the number of the snapshot a
// difference was taken against; leaving it empty marks the snapshot as whole.
std::vector<std::uint8_t> MatchHostPlugin::Encode(const std::shared_ptr<ISnapshot>& snapshot,
                                                  std::int32_t number,
                                                  std::optional<std::int32_t> source) const {
    if (auto pc = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(snapshot)) {
        auto signal = std::make_shared<PointCaptureModeSnapshotUpdateSignal>();
        signal->PointCaptureModeSnapshot = pc;
        signal->SnapshotId = number;
        signal->SourceSnapshotId = source;
        return NetworkMessageCodec::Encode(signal);
    }
    auto signal = std::make_shared<TeamDeathMatchModeSnapshotUpdateSignal>();
    signal->TeamDeathMatchModeSnapshot = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(snapshot);
    signal->SnapshotId = number;
    signal->SourceSnapshotId = source;
    return NetworkMessageCodec::Encode(signal);
}

// Builds one full snapshot, stores it under the next number, then sends each active actor either
// the whole or a difference against the last one it acknowledged.
void MatchHostPlugin::Emit(room::IRoomPluginHost& host) {
    auto full = Build(host.MasterClientId());
    ++number_;
    // The full snapshot is stored even when a fault keeps it from the actors, and differences are
    // always taken between full snapshots. The trimming below removes the lowest numbers first.
    history_[number_] = full;
    while (history_.size() > settings_.History) history_.erase(history_.begin());
    std::optional<SnapshotFault> fault;
    if (auto it = faults_.find(number_); it != faults_.end()) fault = it->second;

    std::vector<Held> held;
    for (const auto& info : host.Actors()) {
        if (info.IsInactive) continue;
        ActorState* state = Bind(host, info.ActorNumber);
        if (!state) continue;
        // A difference needs a base that the actor acknowledged and the history still holds, not
        // older than reference_cleared_. The test for a missing acknowledgement must come first,
        // as the later ones read its value. Too many sends without a newer acknowledgement also
        // force a whole snapshot.
        const bool whole = !state->acknowledged ||
                           state->unacknowledged >= settings_.WholeAfterUnacknowledged ||
                           !history_.contains(*state->acknowledged) ||
                           *state->acknowledged < reference_cleared_ || fault == SnapshotFault::LateWhole;
        // If the actor acknowledged 10 and this is number 14, it gets the changes from 10 to 14
        // with 10 as the source. Losing 11 to 13 does no harm, because none of them is used as a
        // base.
        auto bytes =
            whole ? Encode(full, number_, std::nullopt)
                  : Encode(Diff(*history_.at(*state->acknowledged), *full), number_, state->acknowledged);
        // Counted before the faults apply, so dropped and held snapshots count as well. With a
        // limit of 5, five differences follow an acknowledgement and the sixth send is whole, as
        // are later ones until Acknowledge resets the count.
        ++state->unacknowledged;
        const std::vector<std::int32_t> target{info.ActorNumber};
        if (fault == SnapshotFault::Drop) continue;
        // Held messages skip this round and go out at the end of the next Emit.
        if (fault == SnapshotFault::Reorder || fault == SnapshotFault::LateWhole) {
            held.push_back({target, std::move(bytes)});
            continue;
        }
        // Cuts the message to its first half, so 101 bytes become 50.
        if (fault == SnapshotFault::Corrupt) bytes.resize(bytes.size() / 2);
        host.RaiseEvent(target, kServerEventCode, bytes, 0, true);
        if (fault == SnapshotFault::Duplicate) host.RaiseEvent(target, kServerEventCode, bytes, 0, true);
    }
    // Messages held by the previous call are sent after this call's own, which is what puts them
    // out of order: with the fault on number 8, the actors are sent 9 before 8. Moving this above
    // the loop would restore the normal order.
    for (const Held& h : held_) host.RaiseEvent(h.targets, kServerEventCode, h.bytes, 0, true);
    // Replaces the messages just sent with those held in this round, so none is sent again by the
    // next call.
    held_ = std::move(held);
}

// Returns null for a number that was never used or has already been trimmed from the history. The
// caller shares the stored snapshot, which still serves as a base for differences.
std::shared_ptr<ISnapshot> MatchHostPlugin::Snapshot(std::int32_t number) const {
    auto it = history_.find(number);
    return it == history_.end() ? nullptr : it->second;
}

// An unknown actor and one that has acknowledged nothing both give an empty result.
std::optional<std::int32_t> MatchHostPlugin::LastAcknowledged(std::int32_t actor) const {
    auto it = actors_.find(actor);
    return it == actors_.end() ? std::nullopt : it->second.acknowledged;
}

// Returns a copy in order of arrival, repeats included, limited to the latest AcknowledgementsKept
// entries; an unknown actor gives an empty list.
std::vector<std::int32_t> MatchHostPlugin::Acknowledged(std::int32_t actor) const {
    auto it = actors_.find(actor);
    return it == actors_.end() ? std::vector<std::int32_t>{} : it->second.acknowledgements;
}

}  // namespace fox::peers::matchhost
