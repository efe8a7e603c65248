// The match host's rules of play: spawns and their protection, the control points' capture, damage
// and kills, the team points and the end.

#include "peers/room/match/AttackRelay.h"
#include "peers/room/match/HostClock.h"
#include "peers/room/match/MatchHostPlugin.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/UnitControlPointSignal.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;
using core::ConsoleLog;

namespace {

// Compares squares to avoid a root, and the rim counts as inside: with radius 5, an offset of 3
// and 4 gives 25 <= 25.
bool Inside(const matchnet::match::MapControlPoint& point, const matchnet::match::MapPoint& at) {
    // A point is a vertical capsule: height does not matter.
    const float dx = at.x - point.Centre.x;
    const float dz = at.z - point.Centre.z;
    return dx * dx + dz * dz <= point.Radius * point.Radius;
}

}  // namespace

// Keeps the unit's list of points its client says it stands on. OnPoint reads that list only for a
// unit without a position, so for the others a false report changes no capture and is merely
// logged.
void MatchHostPlugin::ReportPoint(room::IRoomPluginHost& host, std::int32_t actor,
                                  const UnitControlPointSignal& cp, bool enter) {
    const char* what = enter ? "a control point enter" : "a control point exit";
    auto point =
        std::find_if(map_.ControlPoints.begin(), map_.ControlPoints.end(),
                     [&](const matchnet::match::MapControlPoint& p) { return p.Id == cp.ControlPointId; });
    if (point == map_.ControlPoints.end())
        return Refuse(actor, std::string(what) + " of unknown point " + std::to_string(cp.ControlPointId));
    Unit* unit = Controlled(host, actor, cp.UnitId, what);
    if (!unit) return;
    auto& reported = unit->reported;
    const auto listed = std::find(reported.begin(), reported.end(), point->Id);
    // Repeated enters add nothing and an exit without an enter removes nothing, so a point is
    // listed at most once and a single exit clears it.
    if (enter && listed == reported.end()) reported.push_back(point->Id);
    if (!enter && listed != reported.end()) reported.erase(listed);
    // The population comes from the positions where there are any; then the report only shows
    // whether client and host agree.
    if (unit->position && Inside(*point, *unit->position) != enter)
        ConsoleLog::LogWarning("Match host: ignored " + std::string(what) + " of unit " +
                               std::to_string(cp.UnitId->Id) + " on point " +
                               std::to_string(cp.ControlPointId) + ": its position says otherwise");
}

// Checks a spawn request against the match data before anything changes, then either revives a
// unit that is already there or registers a new one with each subsystem. Refused requests leave
// units_ and the spawn point counters untouched.
void MatchHostPlugin::Spawn(room::IRoomPluginHost& host, std::int32_t actor, const ActorState& state,
                            const ClientsSpawnRequestSignal& request) {
    if (ended_) return Refuse(actor, "a spawn after the end of the match");
    if (!facts_ready_) return Refuse(actor, "a spawn before the host knows the units' items");
    if (!request.UnitId) return Refuse(actor, "a spawn request without a unit");
    const std::int32_t id = request.UnitId->Id;
    const std::string of = "a spawn of unit " + std::to_string(id);
    if (id < 0) return Refuse(actor, of);
    // The id packs the client and its unit. If a client's block held 10 ids, 23 would be unit 3 of
    // client 2. Negative ids are turned away first because their quotient and remainder could be
    // negative and would slip past the upper bounds below.
    const std::int32_t clientIndex = id / matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    const std::int32_t unitIndex = id % matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    const auto& clients = *match_->ClientsData;
    if (clientIndex >= static_cast<std::int32_t>(clients.size()) || !clients[clientIndex])
        return Refuse(actor, of + " (no client " + std::to_string(clientIndex) + ")");
    const auto& client = *clients[clientIndex];
    const auto units = client.UnitDatas ? static_cast<std::int32_t>(client.UnitDatas->size()) : 0;
    if (unitIndex >= units)
        return Refuse(actor, of + " (its client has " + std::to_string(units) + " units)");
    const bool bot = client.DriverType == DriverType::Bot;
    // A bot has no actor of its own, so the master client spawns it; a player's unit may be
    // spawned only by the actor bound to that client.
    const bool allowed = bot ? actor == host.MasterClientId() : clientIndex == state.client;
    if (!allowed) return Refuse(actor, of + " of another client");
    if (request.IsBot != bot) return Refuse(actor, of + " with the wrong driver");
    // A revived unit keeps its owner, view and spawn point. Only its reported control points are
    // dropped, as they belong to the life that ended.
    if (units_.contains(id)) {
        // The one spawn of a unit that is there already: coming back after its death.
        if (!damage_->Revive(id)) return Refuse(actor, of + ", which is spawned already");
        units_[id].reported.clear();
        // The revival cleared its killer: the next snapshot goes whole to those who knew it.
        reference_cleared_ = number_ + 1;
        return Protect(host, id);
    }
    // Views must be positive and unique among the units, so that a view leads to one unit.
    if (request.NetworkViewId <= 0 || std::any_of(units_.begin(), units_.end(), [&](const auto& u) {
            return u.second.view == request.NetworkViewId;
        }))
        return Refuse(actor, of + " on view " + std::to_string(request.NetworkViewId));
    auto group = std::find_if(spawn_groups_.begin(), spawn_groups_.end(), [&](const auto& g) {
        return g && g->DefaultTeam == client.TeamIndex && g->PointsAmount > 0;
    });
    if (group == spawn_groups_.end())
        return Refuse(actor, of + " (no spawn group of team " + std::to_string(client.TeamIndex) + ")");
    Unit unit;
    unit.client = clientIndex;
    unit.team = client.TeamIndex;
    unit.bot = bot;
    unit.view = request.NetworkViewId;
    unit.owner = actor;
    unit.group = (*group)->Id;
    // Round the group's points, so that units of one team do not stand on each other.
    std::int32_t& next = next_spawn_point_[unit.group];
    // With 3 points the units get 0, 1, 2 and then 0 again, because the stored 3 is reduced modulo
    // the amount on the next spawn. The counter is kept per group, so teams do not advance each
    // other's.
    unit.point = next % (*group)->PointsAmount;
    next = unit.point + 1;
    units_.emplace(id, std::move(unit));
    // The unit's items and health come from the host's trusted facts, never from the match data.
    const auto data = facts_->UnitOf(clientIndex);
    std::shared_ptr<Inventory> inventory;
    // An unreadable inventory does not stop the spawn: the pointer stays null and the subsystems
    // below are given the unit without items.
    try {
        if (data) inventory = data->ReadInventory();
    } catch (const std::exception& e) {
        ConsoleLog::LogWarning("Match host: the inventory of unit " + std::to_string(id) +
                               " cannot be read: " + e.what());
    }
    weapon_choices_.AddUnit(id, inventory.get());
    damage_->AddUnit(id, client.TeamIndex, bot, data ? data->MaxHealthEquipmentMapData : nullptr, inventory);
    consumables_.AddUnit(id, inventory);
    grenades_.AddUnit(id, inventory);
    // Protection comes last because SetImmortal acts on the unit that damage_ was given just
    // above.
    Protect(host, id);
}

// Makes the unit immortal and notes when that ends; ExpireProtection lifts it from Advance. A time
// of zero or less turns protection off, and if damage_ declines, neither a deadline nor a
// countdown is set. A second call for the same unit replaces its deadline.
void MatchHostPlugin::Protect(room::IRoomPluginHost& host, std::int32_t id) {
    if (settings_.ImmortalityTimeMs <= 0 || !damage_->SetImmortal(id, true)) return;
    immortal_until_[id] = After(Now(host), settings_.ImmortalityTimeMs);
    auto it = units_.find(id);
    // The countdown is the local player's: a bot's would show on its master's screen.
    if (it == units_.end() || it->second.bot) return;
    auto start = std::make_shared<ImmortalityTimerStartSignal>(settings_.ImmortalityTimeMs);
    host.RaiseEvent({it->second.owner}, kServerEventCode, NetworkMessageCodec::Encode(start), 0, true);
}

// Erasing inside the loop continues from the iterator erase returns, as the erased one is no
// longer valid. Reached and After are used rather than a plain comparison, as for the other
// deadlines on this clock.
void MatchHostPlugin::ExpireProtection(std::int32_t now) {
    for (auto it = immortal_until_.begin(); it != immortal_until_.end();) {
        if (!Reached(now, it->second)) {
            ++it;
            continue;
        }
        damage_->SetImmortal(it->first, false);
        it = immortal_until_.erase(it);
    }
}

void MatchHostPlugin::AddTeamPoints(std::int32_t team, std::int32_t points) {
    team_points_[team] += points;
}

std::int32_t MatchHostPlugin::TeamPoints(std::int32_t team) const {
    auto it = team_points_.find(team);
    return it == team_points_.end() ? 0 : it->second;
}

// Closes play at once but may delay telling the clients. ended_ and outcome_ must be set before
// Report, because Participant derives each result from outcome_ and Announce does nothing without
// it.
void MatchHostPlugin::End(room::IRoomPluginHost& host, EndGame result) {
    ended_ = true;
    outcome_ = result;
    // Nobody takes damage after the end.
    immortal_until_.clear();
    if (damage_)
        for (const auto& [id, unit] : units_) damage_->SetImmortal(id, true);
    // The clients send what the match earned once they hear of its end: by then the back-end has
    // the report that backs it, or it never will.
    std::vector<std::int32_t> users;
    const auto& clients = *match_->ClientsData;
    // Bots have no player to report, and clients who left earlier already have their row. If
    // nobody is left to report, or there is no back-end, Report returns false and the end is
    // announced here.
    for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i] && clients[i]->DriverType == DriverType::User &&
            !reported_.contains(static_cast<std::int32_t>(i)))
            users.push_back(static_cast<std::int32_t>(i));
    if (!Report(host, users, true)) Announce(host);
}

// May be reached from End directly or from FollowReports after the reply; announced_ makes sure
// the clients hear of the end only once. An empty receiver list is used for signals not aimed at
// particular actors.
void MatchHostPlugin::Announce(room::IRoomPluginHost& host) {
    if (announced_ || !outcome_) return;
    announced_ = true;
    auto end = std::make_shared<GameEndSignal>(outcome_->WinTeam, outcome_->GameEndReason);
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(end), 0, true);
}

// Drives the match by its clock: protection, then loading, the start, the capture ticks and
// finally the time limit. Each stage needs the one before it, and several may pass in a single
// call when their times have already come.
void MatchHostPlugin::Advance(room::IRoomPluginHost& host, std::int32_t now) {
    if (!ended_) ExpireProtection(now);
    // Nobody plays before the host knows what each unit carries.
    if (!clients_loaded_ && facts_ready_) {
        // Starts true, so a match with no user clients does not wait. A user client that no loaded
        // actor stands for holds the start back until the loading limit counted from created_.
        bool all = true;
        const auto& clients = *match_->ClientsData;
        for (size_t i = 0; i < clients.size(); ++i) {
            if (!clients[i] || clients[i]->DriverType != DriverType::User) continue;
            const auto index = static_cast<std::int32_t>(i);
            all = all && std::any_of(actors_.begin(), actors_.end(), [&](const auto& a) {
                      return a.second.client == index && a.second.loaded;
                  });
        }
        if (all || Reached(now, After(created_, settings_.LoadingLimitMs))) {
            clients_loaded_ = true;
            // Play starts a spawn timeout after loading: loaded at 20000 with a timeout of 5000,
            // start_ is 25000, and a game of 300 seconds then ends at 325000.
            start_ = After(now, spawn_->SpawnTimeoutMs);
        }
    }
    if (clients_loaded_ && !started_ && Reached(now, *start_)) started_ = true;
    if (!started_ || ended_) return;
    if (capture_ && !point_runs_.empty()) {
        const std::int32_t tick = capture_->TickMs > 0 ? capture_->TickMs : 1000;
        // The first tick falls one full interval after the start, not at the start itself.
        if (!last_capture_tick_) last_capture_tick_ = *start_;
        // A stalled clock catches up, but never by more than a bounded number of ticks.
        for (int i = 0; i < 64 && !ended_ && Reached(now, After(*last_capture_tick_, tick)); ++i) {
            // Moves on by one interval rather than to now, so ticks keep their spacing. With 1000
            // ms ticks, a stall of 100 seconds runs 64 ticks in this call and leaves the other 36
            // due for the next one.
            last_capture_tick_ = After(*last_capture_tick_, tick);
            CaptureTick(host);
        }
        if (ended_) return;
    }
    // Checked after the capture ticks, so points that fell due by now still count, and a win on
    // points takes precedence over the time limit. duration_ms_ overrides the mode's duration when
    // set.
    const std::int32_t duration = duration_ms_.value_or(time_->GameDurationInSeconds * 1000);
    if (!play_forever_ && Reached(now, After(*start_, duration))) End(host, Result());
}

float MatchHostPlugin::CaptureRate(std::size_t units) const {
    const auto base = static_cast<float>(capture_->PointsPerTick);
    if (!capture_->Equation) return base;
    const float factor = capture_->Equation->GetValue(static_cast<float>(units));
    // A formula that gives nothing sensible leaves the plain rate.
    return std::isfinite(factor) && factor > 0.0f ? base * factor : base;
}

// Decides presence for CaptureTick. A known position outweighs the client's word; without one, the
// list that ReportPoint keeps is the only evidence. A unit with no health state is not treated as
// dead.
bool MatchHostPlugin::OnPoint(std::int32_t id, const Unit& unit,
                              const matchnet::match::MapControlPoint& point) const {
    // The dead hold no point, wherever they fell.
    const auto* health = damage_ ? damage_->Health(id) : nullptr;
    if (health && health->Dead) return false;
    if (unit.position) return Inside(point, *unit.position);
    return std::find(unit.reported.begin(), unit.reported.end(), point.Id) != unit.reported.end();
}

// Gives the last known position or, before there is one, the map's point for the assigned spawn.
// The casts turn a negative index into a huge one, so the two size checks cover both ends, and
// nothing is returned when the map has no such point.
std::optional<matchnet::match::MapPoint> MatchHostPlugin::StandsAt(const Unit& unit) const {
    if (unit.position) return unit.position;
    const auto group = static_cast<size_t>(unit.group);
    if (group >= map_.SpawnGroups.size()) return std::nullopt;
    const auto& points = map_.SpawnGroups[group].Points;
    const auto point = static_cast<size_t>(unit.point);
    if (point >= points.size()) return std::nullopt;
    return points[point];
}

// Runs one tick for every control point, then scores the held ones and checks for a win. Entry i
// of point_runs_ belongs to entry i of map_.ControlPoints, so the map must have at least as many
// points as there are runs.
void MatchHostPlugin::CaptureTick(room::IRoomPluginHost& host) {
    const auto full = static_cast<float>(std::max(capture_->CapturedPointsToFullCapture, 0));
    const auto cool = static_cast<float>(std::max(capture_->CoolDawnPointsPerTick, 0));
    for (size_t i = 0; i < point_runs_.size(); ++i) {
        PointRun& run = point_runs_[i];
        std::vector<std::int32_t> population;
        std::map<std::uint8_t, std::size_t> teams;
        for (const auto& [id, unit] : units_) {
            if (!OnPoint(id, unit, map_.ControlPoints[i])) continue;
            population.push_back(id);
            ++teams[unit.team];
        }
        // Compared before the move below, which replaces the old list; the other way round the
        // change would be lost.
        run.changed = population != run.population;
        run.population = std::move(population);
        // Any unit on the point, even on a contested one, renews the allowance that limits how far
        // an empty point may drift.
        if (!run.population.empty()) run.cooled = 0;
        // Two teams on a point hold it as it is.
        if (teams.size() > 1) continue;
        const std::optional<std::uint8_t> team =
            teams.empty() ? std::nullopt : std::optional<std::uint8_t>(teams.begin()->first);
        const float rate = team ? CaptureRate(teams.begin()->second) : 0.0f;
        const bool wasNeutral = std::dynamic_pointer_cast<NeutralStateDescriptor>(run.state) != nullptr;
        const bool coolable = run.cooled < capture_->CoolDawnPointsMax;
        // Charges the drift to the allowance. With 10 per tick and a maximum of 25, an empty point
        // moves by 10, 10 and 5, then stays put until someone has stood on it again.
        auto step = [&](float amount) {
            run.cooled += static_cast<std::int32_t>(amount);
            return amount;
        };
        if (std::dynamic_pointer_cast<NeutralStateDescriptor>(run.state)) {
            if (team) {
                // With a rate of 30 and 100 to fill, one team brings a neutral point to 30, 60, 90
                // and then 100, where the block below marks it captured. A rate of 100 or more
                // captures within the first tick.
                run.capture = std::min(rate, full);
                run.state = std::make_shared<OwnedByTeamStateDescriptor>(*team);
            }
        } else if (auto capturing = std::dynamic_pointer_cast<OwnedByTeamStateDescriptor>(run.state)) {
            if (team == capturing->OwnerTeamId) {
                run.capture = std::min(run.capture + rate, full);
            } else if (team) {
                // A rival first undoes the progress and does not take it over: from 30 at a rate
                // of 30 the point turns neutral in this tick, and the rival starts its own capture
                // in the next.
                run.capture -= rate;
            } else if (coolable) {
                run.capture -=
                    step(std::min(cool, static_cast<float>(capture_->CoolDawnPointsMax - run.cooled)));
            }
        } else if (auto captured = std::dynamic_pointer_cast<CapturedByTeamStateDescriptor>(run.state)) {
            if (team && *team != captured->CapturedTeamId) {
                // The first hostile tick already costs points: 100 at a rate of 30 becomes 70,
                // then 40 and 10, and the next one clamps to 0 and turns the point neutral.
                run.capture = std::max(full - rate, 0.0f);
                run.state = std::make_shared<AttackedByTeamStateDescriptor>(captured->CapturedTeamId, *team);
            }
        } else if (auto attacked = std::dynamic_pointer_cast<AttackedByTeamStateDescriptor>(run.state)) {
            if (team == attacked->CapturedTeamId) {
                run.capture = std::min(run.capture + rate, full);
            } else if (team) {
                run.capture -= rate;
                // A new attacker carries on from the damage already done; only the attacking team
                // in the state changes. The capturing team stays the same, so it still scores.
                if (*team != attacked->AttackedTeamId)
                    run.state =
                        std::make_shared<AttackedByTeamStateDescriptor>(attacked->CapturedTeamId, *team);
            } else if (coolable) {
                // Left alone, an attacked point drifts back up towards its holder, whereas an
                // uncaptured one drifts down to neutral.
                run.capture +=
                    step(std::min(cool, static_cast<float>(capture_->CoolDawnPointsMax - run.cooled)));
            }
        }
        // Where the points have gone.
        if (auto c = std::dynamic_pointer_cast<OwnedByTeamStateDescriptor>(run.state)) {
            if (run.capture >= full) {
                run.capture = full;
                run.state = std::make_shared<CapturedByTeamStateDescriptor>(c->OwnerTeamId);
                ++captures_;
            } else if (run.capture <= 0.0f) {
                run.capture = 0.0f;
                run.state = std::make_shared<NeutralStateDescriptor>();
            }
        } else if (auto a = std::dynamic_pointer_cast<AttackedByTeamStateDescriptor>(run.state)) {
            if (run.capture >= full) {
                run.capture = full;
                run.state = std::make_shared<CapturedByTeamStateDescriptor>(a->CapturedTeamId);
            } else if (run.capture <= 0.0f) {
                run.capture = 0.0f;
                run.state = std::make_shared<NeutralStateDescriptor>();
            }
        }
        // Only a team standing on it takes a point back to neutral; the cool-down earns nobody anything.
        if (team && !wasNeutral && std::dynamic_pointer_cast<NeutralStateDescriptor>(run.state))
            SendAchievements(host, achievements_.ToNeutral(run.population));
    }
    // A captured point scores for its team while it holds, attacked or not.
    for (const PointRun& run : point_runs_) {
        // A point still being captured has no holder and scores nothing. Scoring waits until all
        // points have moved, so the order of the points does not affect the tick.
        std::optional<std::uint8_t> holder;
        if (auto c = std::dynamic_pointer_cast<CapturedByTeamStateDescriptor>(run.state))
            holder = c->CapturedTeamId;
        if (auto a = std::dynamic_pointer_cast<AttackedByTeamStateDescriptor>(run.state))
            holder = a->CapturedTeamId;
        if (holder) team_points_[*holder] += capture_->TeamPointsAwardPerTick;
    }
    // Called after the whole scoring loop, so two teams that pass the limit in one tick are
    // compared by their totals, not by which point came first.
    EndOnPoints(host);
}

// The first team at the mode's points wins; the most points if two reach them at once.
void MatchHostPlugin::EndOnPoints(room::IRoomPluginHost& host) {
    // A limit of zero or less means the mode has no win on points; without this check any team
    // with 0 points would win.
    if (ended_ || !points_ || points_->MaxPointsAmount <= 0) return;
    std::optional<std::int32_t> winner;
    // The lookup of the current winner cannot add an entry, since its key came from this same map.
    // On equal points the team met first stays the winner.
    for (const auto& [team, points] : team_points_)
        if (points >= points_->MaxPointsAmount && (!winner || points > team_points_[*winner])) winner = team;
    if (winner) End(host, EndGame(GameEndReason::PointsWin, *winner));
}

// Out of time: the team with the most points wins; a tie is a draw.
EndGame MatchHostPlugin::Result() const {
    // The tie flag starts true, so a match in which no team has an entry ends as a draw.
    std::optional<std::int32_t> winner;
    std::int32_t best = 0;
    bool tie = true;
    for (const auto& [team, points] : team_points_) {
        // A higher score clears an earlier tie: 50, 50 and 60 give the third team the win, while
        // 60, 50 and 60 end level.
        if (!winner || points > best) {
            winner = team;
            best = points;
            tie = false;
        } else if (points == best) {
            tie = true;
        }
    }
    return tie ? EndGame(GameEndReason::Draw, std::nullopt) : EndGame(GameEndReason::Timeout, winner);
}

// Judges the records, relays the applied ones, then books assists, kills and points, and answers
// the sender about the refused ones. The relay comes before the check for a win, so the others
// hear of the last hit before a game end raised here.
void MatchHostPlugin::Damage(room::IRoomPluginHost& host, std::int32_t actor,
                             const ApplyDamageSignal& signal) {
    if (ended_) return Refuse(actor, "damage after the end of the match");
    const std::int32_t master = host.MasterClientId();
    // A bot's actions come from the master client and a player's from the unit's owner. An absent
    // author becomes -1, which no unit has because Spawn refuses negative ids, so nobody controls
    // it.
    auto controls = [&](std::int32_t id) {
        auto it = units_.find(id);
        return it != units_.end() && (it->second.bot ? actor == master : actor == it->second.owner);
    };
    // A grenade's blast and ticks are judged once the sender is known to throw for their author.
    const std::int32_t authorId = signal.DamageAuthor ? signal.DamageAuthor->Id : -1;
    std::string grenadeReason;
    std::vector<std::shared_ptr<DamageData>> grenadeRefused;
    if (controls(authorId)) grenadeRefused = grenades_.CheckDamage(signal, Now(host), grenadeReason);
    if (grenadeRefused.empty()) {
        damage_->Apply(signal, host.Developer(), Now(host), controls, damage_outcome_);
    } else {
        // The refused grenade records are taken out before Apply, so they cannot do damage, and
        // are put back into the outcome afterwards so that the sender gets one answer covering
        // both kinds.
        std::vector<std::shared_ptr<DamageData>> rest;
        for (const auto& record : *signal.DamageDatas)
            if (std::find(grenadeRefused.begin(), grenadeRefused.end(), record) == grenadeRefused.end())
                rest.push_back(record);
        const ApplyDamageSignal passed(signal.DamageAuthor, signal.DamageSource, signal.EquipmentIdData,
                                       std::move(rest));
        damage_->Apply(passed, host.Developer(), Now(host), controls, damage_outcome_);
        damage_outcome_.Refused.insert(damage_outcome_.Refused.begin(), grenadeRefused.begin(),
                                       grenadeRefused.end());
        damage_outcome_.Reason = grenadeReason;
    }
    const std::int32_t author = signal.DamageAuthor ? signal.DamageAuthor->Id : -1;
    RelayDamage(host, actor, signal);
    // Attackers are collected before the deaths are handled, so hits from this signal count
    // towards them. Damage to oneself is left out, as it earns no assist.
    if (signal.DamageDatas)
        for (const auto& record : *signal.DamageDatas) {
            const bool refused = std::find(damage_outcome_.Refused.begin(), damage_outcome_.Refused.end(),
                                           record) != damage_outcome_.Refused.end();
            if (record && record->Receiver && !refused && record->Receiver->Id != author)
                attackers_[record->Receiver->Id].insert(author);
        }
    for (const auto& record : damage_outcome_.Applied)
        if (record && record->Receiver) achievements_.Hit(record->Receiver->Id, author, Now(host));
    const std::optional<std::int32_t> weapon =
        signal.EquipmentIdData ? std::optional<std::int32_t>(signal.EquipmentIdData->Id) : std::nullopt;
    for (std::int32_t killed : damage_outcome_.Killed) {
        ++statistics_[killed].deaths;
        auto it = units_.find(author);
        // A death by one's own hand, or by no known unit, is the victim's own event.
        const bool byAnother = it != units_.end() && killed != it->first;
        auto victim = units_.find(killed);
        // Passing the victim as its own author is what makes RecordKill write a suicide event.
        RecordKill(byAnother ? author : killed, killed, weapon,
                   byAnother && victim != units_.end() && it->second.team == victim->second.team);
        if (byAnother) {
            ++team_kills_[it->second.team];
            ++statistics_[author].kills;
            // In team deathmatch a kill is the team's point.
            if (match_->GameModeIndex == matchnet::match::GameModeIds::TeamDeathmatch)
                ++team_points_[it->second.team];
        }
        // Everyone else who hurt it in this life helped.
        for (std::int32_t helper : attackers_[killed])
            if (helper != author) ++statistics_[helper].assists;
        attackers_.erase(killed);
        SendAchievements(
            host, achievements_.Died(killed, byAnother ? std::optional<std::int32_t>(author) : std::nullopt,
                                     Now(host)));
    }
    // Waits until all deaths of the signal are booked, so a blast that kills several counts in
    // full before totals are compared.
    if (match_->GameModeIndex == matchnet::match::GameModeIds::TeamDeathmatch) EndOnPoints(host);
    if (damage_outcome_.Refused.empty()) return;
    auto refused = std::make_shared<RefuseDamageSignal>(signal.DamageAuthor, signal.DamageSource,
                                                        signal.EquipmentIdData, damage_outcome_.Refused);
    host.RaiseEvent({actor}, kServerEventCode, NetworkMessageCodec::Encode(refused), 0, true);
    Refuse(actor, std::to_string(damage_outcome_.Refused.size()) + " damage record(s) (" +
                      damage_outcome_.Reason + ")");
}

void MatchHostPlugin::SendAchievements(room::IRoomPluginHost& host, AchievementGrants::Grants grants) {
    if (grants.empty()) return;
    auto signal = std::make_shared<AchievementNetworkSignal>(std::move(grants));
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(signal), 0, true);
}

// Sends the other actors only the applied records, so a refused hit never shows on their screens.
// It reads damage_outcome_ and must run after Apply has filled it.
void MatchHostPlugin::RelayDamage(room::IRoomPluginHost& host, std::int32_t actor,
                                  const ApplyDamageSignal& signal) {
    const auto& applied = damage_outcome_.Applied;
    if (applied.empty()) return;
    const std::vector<std::int32_t> others = AttackRelay::Others(host, actor);
    if (others.empty()) return;
    // Applied means the author is a known unit of the sender's with a known item. The source only
    // points the receivers' feedback: a grenade's is the grenade its author threw, or the receiver of
    // an area's tick; any other than the author is the sender's word, and the author stands for it.
    const std::int32_t author = signal.DamageAuthor->Id;
    const std::int32_t claimed = signal.DamageSource ? signal.DamageSource->Id : author;
    bool kept = claimed == author;
    // A differing source is kept only for a grenade, and only if the author owns the claimed unit
    // or every applied record hits it. One record with another receiver is enough to put the
    // author in its place.
    if (!kept && grenades_.IsGrenade(author, signal.EquipmentIdData->Id))
        kept = grenades_.OwnerOf(claimed) == author ||
               std::all_of(applied.begin(), applied.end(),
                           [&](const auto& d) { return d->Receiver->Id == claimed; });
    auto relayed = std::make_shared<ApplyDamageSignal>(signal.DamageAuthor,
                                                       kept ? signal.DamageSource : signal.DamageAuthor,
                                                       signal.EquipmentIdData, applied);
    host.RaiseEvent(others, kServerEventCode, NetworkMessageCodec::Encode(relayed), 0, true);
}

const DamageableHealthState* MatchHostPlugin::Health(std::int32_t unit) const {
    return damage_ && units_.contains(unit) ? damage_->Health(unit) : nullptr;
}

// Fills the slots with separate default events, so that each index RecordKill may write to exists
// and can be replaced on its own.
std::vector<std::shared_ptr<EventSnapshotData>> MatchHostPlugin::NoEvents() {
    std::vector<std::shared_ptr<EventSnapshotData>> slots;
    for (std::size_t i = 0; i < kEventSlots; ++i)
        slots.push_back(std::make_shared<EventSnapshotData>(std::make_shared<DefaultEvent>()));
    return slots;
}

void MatchHostPlugin::RecordKill(std::int32_t author, std::int32_t killed, std::optional<std::int32_t> weapon,
                                 bool teamKill) {
    std::shared_ptr<IEventData> event;
    if (author == killed)
        event = std::make_shared<SuicideEvent>(std::make_shared<IdIntData>(killed));
    else
        event = std::make_shared<WeaponKillEvent>(weapon, std::make_shared<IdIntData>(killed),
                                                  std::make_shared<IdIntData>(author), teamKill);
    events_[next_event_] = std::make_shared<EventSnapshotData>(std::move(event));
    // The slots form a ring: with 4 of them, the index after 3 is 0 and the oldest event is
    // overwritten.
    next_event_ = (next_event_ + 1) % kEventSlots;
}

// A unit without statistics gets a shared all-zero entry. Reading thus adds nothing to the map,
// and the returned reference stays valid.
const MatchHostPlugin::UnitStatistics& MatchHostPlugin::StatisticsOf(std::int32_t unit) const {
    static const UnitStatistics none;
    auto it = statistics_.find(unit);
    return it == statistics_.end() ? none : it->second;
}

std::int32_t MatchHostPlugin::TeamKills(std::int32_t team) const {
    auto it = team_kills_.find(team);
    return it == team_kills_.end() ? 0 : it->second;
}

}  // namespace fox::peers::matchhost
