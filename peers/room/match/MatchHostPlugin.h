#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "match-network/protocol/data/SpawnGroupData.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/snapshots/EndGame.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "match-network/protocol/snapshots/EventSnapshotData.h"
#include "match-network/protocol/snapshots/ISnapshot.h"
#include "peers/link/MatchReportParticipant.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/room/RoomPlugin.h"
#include "peers/room/RoomServer.h"
#include "peers/room/match/AchievementGrants.h"
#include "peers/room/match/ConsumableAuthority.h"
#include "peers/room/match/DamageAuthority.h"
#include "peers/room/match/GrenadeAuthority.h"
#include "peers/room/match/MatchItems.h"
#include "peers/room/match/UnitFacts.h"
#include "peers/room/match/WeaponChoices.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::matchnet::match {
class SpawnpointsSceneConfig;
}  // namespace fox::matchnet::match

namespace fox::matchnet::protocol {
class AttackNetworkSignal;
class ClientsSpawnRequestSignal;
class ImmortalNetworkSignal;
class LookForAUnitSignal;
class SelectWeaponNetworkSignal;
class UnitControlPointSignal;
}  // namespace fox::matchnet::protocol

namespace fox::peers::matchhost {

struct MatchHostSettings {
    // Users who have not reported loaded by then are not waited for.
    std::int32_t LoadingLimitMs = 30'000;
    std::int32_t SnapshotIntervalMs = 100;
    // An actor that acknowledges none of this many snapshots in a row gets whole ones again.
    std::int32_t WholeAfterUnacknowledged = 30;
    // Snapshots kept as bases of differences.
    std::size_t History = 128;
    // The latest acknowledgements kept per actor (what tests read).
    std::size_t AcknowledgementsKept = 1024;
    // Refusals logged per second; the rest are counted in one line.
    std::int32_t RefusalLinesPerSecond = 20;
    // A match names no more clients.
    std::size_t MaxClients = 64;
    // The content's maps folder; without it a control-point match has no control points.
    std::string MapsDir;
    // The match clock; the room's server clock when unset.
    std::function<std::int32_t()> Clock;
    // A signal event larger than this is refused unread.
    std::size_t MaxSignalBytes = 16 * 1024;
    // The item definitions the units' inventories are priced with; without them only developer
    // damage (on a developer server) passes.
    std::shared_ptr<const shared::DefinitionsWrapper> Items;
    // The content's loadouts (definitions, item configs, activators, the default inventory) that the
    // units are built from, and the public half of the matchmaker's key for its bots' units.
    std::shared_ptr<const matchnet::loadout::ContentLoadout> Content;
    std::optional<link::PeerVerifyKey> MatchmakerKey;
    // Where each client's unit comes from; the trusted sources (TrustedUnitFacts over Content, Backend
    // and MatchmakerKey) when unset. Tests of the rules alone give the room's own.
    std::function<std::unique_ptr<IUnitFacts>(const MatchHostSettings&)> Facts;
    // The most a unit's states and the damage curve may raise an item's damage.
    float MaxStateDamageMod = 1.0f;
    float MaxDamageCurve = 1.0f;
    // The largest early-player damage buff of the content's match configs (never the room's).
    float MaxDamageBuff = 1.0f;
    // How far a client's signals may bunch up on their way: a weapon's shots are bounded by its own rate
    // over their time plus this, and an emptied magazine refills no sooner than MinReloadMs less this.
    std::int32_t LagAllowanceMs = 500;
    std::int32_t MinReloadMs = 1000;
    // A unit is immortal this long after each accepted spawn (its owner's countdown shows it).
    std::int32_t ImmortalityTimeMs = 3000;
    // How far from its thrower's streamed position and how fast a grenade throw may start.
    GrenadeLimits Grenades;
    // The back-end peer over the peers' route: each match's reports go there. Without it the host
    // reports nothing.
    std::shared_ptr<link::PeerLinkClient> Backend;
};

// What a test scripts on one snapshot number, for every actor it goes to.
enum class SnapshotFault {
    Drop,
    Duplicate,
    // Delivered after the next one.
    Reorder,
    // Sent whole, after the next one.
    LateWhole,
    Corrupt,
};

// The match server's part of a room: reads the match from the room properties, follows the clients'
// loading, runs the match clock, spawns units, follows their positions from their views, runs the
// control points and the team points, ends the match by time or points and sends every actor numbered
// snapshots of the mode's state, whole until the actor acknowledges one and then as differences against
// the last it acknowledged. Trusts no sender: a signal counts only from an actor of the match, a scene
// config only from the master, a unit's signals and view only from the actor that controls it. The
// rules are written down in peers/room/README.md.
class MatchHostPlugin final : public room::IRoomPlugin {
public:
    static constexpr const char* Descriptor = "FoxglovePlugin:FoxglovePlugin:v1";
    static constexpr std::uint8_t kClientEventCode = 11;
    static constexpr std::uint8_t kServerEventCode = 10;

    explicit MatchHostPlugin(MatchHostSettings settings = {});
    ~MatchHostPlugin() override;

    void OnCreated(room::IRoomPluginHost& host) override;
    // Only the users the match data lists enter its room.
    bool Admits(room::IRoomPluginHost& host, const std::string& user_id) override;
    void OnEvent(room::IRoomPluginHost& host, std::int32_t sender, std::uint8_t code,
                 std::span<const std::uint8_t> content, std::int32_t channel, bool reliable) override;
    void OnTick(room::IRoomPluginHost& host) override;
    void OnViewData(room::IRoomPluginHost& host, std::int32_t sender, std::int32_t view,
                    const platform::room::StreamBuffer& items) override;
    void OnActorLeft(room::IRoomPluginHost& host, std::int32_t actor, bool inactive, bool asked) override;

    std::map<std::int32_t, SnapshotFault>& Faults() { return faults_; }
    // Tests give a team points to decide a match that has no other scoring.
    void AddTeamPoints(std::int32_t team, std::int32_t points);

    // What tests read.
    const std::string& FailReason() const { return fail_reason_; }
    bool Failed() const { return !fail_reason_.empty(); }
    bool SceneConfigsReceived() const { return scene_configs_received_; }
    // The map the match is played on (empty before its data is read).
    const std::string& MapName() const { return map_.SceneName; }
    bool ClientsLoaded() const { return clients_loaded_; }
    std::optional<std::int32_t> GameStartTimestamp() const { return start_; }
    bool Ended() const { return ended_; }
    // The outcome as decided; the actors hear of it once the match report is answered (Announced).
    std::optional<matchnet::protocol::EndGame> Outcome() const { return outcome_; }
    bool Announced() const { return announced_; }
    // A report to the back-end is on its way.
    bool Reporting() const { return !reports_.empty(); }
    std::int32_t TeamPoints(std::int32_t team) const;
    // Signals refused since the room was made (bad input, wrong sender, developer commands).
    std::int32_t Refused() const { return refused_; }
    // Control points taken by a team (from neutral or from the other team) since the room was made.
    std::int32_t Captures() const { return captures_; }
    std::size_t SpawnedUnits() const { return units_.size(); }
    std::vector<std::int32_t> SpawnedUnitIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& [id, unit] : units_) ids.push_back(id);
        return ids;
    }
    std::int32_t LastSnapshotNumber() const { return number_; }
    // A spawned unit's health, or null.
    const matchnet::protocol::DamageableHealthState* Health(std::int32_t unit) const;
    // The uses left of a unit's consumable, or -1.
    std::int32_t ConsumableCount(std::int32_t unit, std::int32_t item) const {
        return consumables_.Count(unit, item);
    }
    std::int32_t TeamKills(std::int32_t team) const;
    // A unit's kills, deaths and assists in this match (all 0 for one that has none).
    struct UnitStatistics {
        std::int32_t kills = 0;
        std::int32_t deaths = 0;
        std::int32_t assists = 0;
    };
    const UnitStatistics& StatisticsOf(std::int32_t unit) const;
    // The achievements granted in this match, per unit.
    const AchievementGrants& Achievements() const { return achievements_; }
    // The whole snapshot of that number while it is kept, else null.
    std::shared_ptr<matchnet::protocol::ISnapshot> Snapshot(std::int32_t number) const;
    std::optional<std::int32_t> LastAcknowledged(std::int32_t actor) const;
    // Numbers each actor acknowledged, in order (the latest AcknowledgementsKept).
    std::vector<std::int32_t> Acknowledged(std::int32_t actor) const;

private:
    struct ActorState {
        std::int32_t client = -1;
        bool user = false;
        bool loaded = false;
        std::optional<std::int32_t> acknowledged;
        std::int32_t unacknowledged = 0;
        std::vector<std::int32_t> acknowledgements;
    };
    struct Unit {
        std::int32_t client = -1;
        std::uint8_t team = 0;
        bool bot = false;
        std::int32_t view = 0;
        // The actor that controls the unit: its user's, or the master's for a bot.
        std::int32_t owner = 0;
        std::int32_t group = 0;
        std::int32_t point = 0;
        std::optional<matchnet::match::MapPoint> position;
        // The points its client reports it on; they count only while no position streams in (a
        // client alone in the room streams none).
        std::vector<std::int32_t> reported;
        std::shared_ptr<matchnet::protocol::EquipmentSnapshotData> equipment;
    };
    // The capture state of one control point.
    struct PointRun {
        float capture = 0.0f;
        // Capture points the cool-down moved since someone last stood on the point.
        std::int32_t cooled = 0;
        std::shared_ptr<matchnet::protocol::IControlPointStateDescriptor> state;
        std::vector<std::int32_t> population;
        bool changed = false;
    };
    struct Held {
        std::vector<std::int32_t> targets;
        std::vector<std::uint8_t> bytes;
    };

    // The room cannot run its match: it fails, with the reason.
    void Fail(room::IRoomPluginHost& host, std::string reason);
    // Checks what the host reads of the match data and its configs; the first fault.
    std::string CheckMatch() const;
    // A warning under the refusal lines' budget.
    void Warn(const std::string& line);
    std::int32_t Now(room::IRoomPluginHost& host) const;
    ActorState* Bind(room::IRoomPluginHost& host, std::int32_t actor);
    // What each signal type a phone may send does, found once per signal by its own type.
    using SignalHandler = void (*)(MatchHostPlugin&, room::IRoomPluginHost&, std::int32_t actor, ActorState&,
                                   const std::shared_ptr<matchnet::protocol::INetworkSignal>&);
    using SignalHandlers = std::unordered_map<std::type_index, SignalHandler>;
    static const SignalHandlers& Handlers();
    void Handle(room::IRoomPluginHost& host, std::int32_t actor, ActorState& state,
                const std::shared_ptr<matchnet::protocol::INetworkSignal>& signal);
    void Refuse(std::int32_t actor, const std::string& what);
    void Acknowledge(ActorState& state, std::int32_t number);
    void SceneConfig(room::IRoomPluginHost& host, std::int32_t actor, std::uint8_t mode,
                     const std::shared_ptr<matchnet::match::SpawnpointsSceneConfig>& spawnpoints);
    void Spawn(room::IRoomPluginHost& host, std::int32_t actor, const ActorState& state,
               const matchnet::protocol::ClientsSpawnRequestSignal& request);
    // Spawn protection for a unit just spawned, with the countdown for a user's unit.
    void Protect(room::IRoomPluginHost& host, std::int32_t id);
    void ExpireProtection(std::int32_t now);
    Unit* Controlled(room::IRoomPluginHost& host, std::int32_t actor,
                     const std::shared_ptr<shared::protocol::IdIntData>& id, const char* what);
    // A control point's enter or exit report.
    void ReportPoint(room::IRoomPluginHost& host, std::int32_t actor,
                     const matchnet::protocol::UnitControlPointSignal& report, bool enter);
    void ChooseWeapon(room::IRoomPluginHost& host, std::int32_t actor,
                      const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& select);
    void Attack(room::IRoomPluginHost& host, std::int32_t actor,
                const std::shared_ptr<matchnet::protocol::AttackNetworkSignal>& attack, bool shot);
    // Whether a developer command may run here (a developer server): refused and logged otherwise.
    bool DeveloperCommand(room::IRoomPluginHost& host, std::int32_t actor, const rt::Object& command);
    void SwitchImmortal(room::IRoomPluginHost& host, std::int32_t actor,
                        const matchnet::protocol::ImmortalNetworkSignal& immortal);
    void ChangeLength(std::int32_t actor, std::int32_t seconds);
    // A new player's request of assistance for its unit: once per unit and match, from its controller.
    void LookForAUnit(room::IRoomPluginHost& host, std::int32_t actor, const ActorState& state,
                      const matchnet::protocol::LookForAUnitSignal& search);
    void Damage(room::IRoomPluginHost& host, std::int32_t actor,
                const matchnet::protocol::ApplyDamageSignal& signal);
    // The records the host applied, to every other client: the sender drew its own already.
    void RelayDamage(room::IRoomPluginHost& host, std::int32_t actor,
                     const matchnet::protocol::ApplyDamageSignal& signal);
    // Consumable uses and their follow-ups (ConsumableRules.cpp).
    void Consume(room::IRoomPluginHost& host, std::int32_t actor,
                 const std::shared_ptr<matchnet::protocol::ActivateConsumableNetworkSignal>& use,
                 bool followUp);
    // A grenade's explosion, or its hits with their count of records (GrenadeRules.cpp).
    void Grenade(room::IRoomPluginHost& host, std::int32_t actor,
                 const std::shared_ptr<matchnet::protocol::INetworkSignal>& signal,
                 const std::shared_ptr<shared::protocol::IdIntData>& grenade,
                 std::optional<std::size_t> hits);
    bool OnPoint(std::int32_t id, const Unit& unit, const matchnet::match::MapControlPoint& point) const;
    // Its streamed position, else the map's point it spawned on, else nowhere.
    std::optional<matchnet::match::MapPoint> StandsAt(const Unit& unit) const;
    void CaptureTick(room::IRoomPluginHost& host);
    float CaptureRate(std::size_t units) const;
    void EndOnPoints(room::IRoomPluginHost& host);
    void End(room::IRoomPluginHost& host, matchnet::protocol::EndGame result);
    // The end to every actor: in the snapshots and as a GameEndSignal.
    void Announce(room::IRoomPluginHost& host);
    // Match reports (MatchReports.cpp). Sends the report of these clients to the back-end; whether
    // it went.
    bool Report(room::IRoomPluginHost& host, const std::vector<std::int32_t>& clients, bool end);
    link::MatchReportParticipant Participant(room::IRoomPluginHost& host, std::int32_t client) const;
    // Follows the reports on their way: the end goes out once its report is answered or its time ran
    // out.
    void FollowReports(room::IRoomPluginHost& host);
    void Advance(room::IRoomPluginHost& host, std::int32_t now);
    void Emit(room::IRoomPluginHost& host);
    // `master` drives the bots that are not spawned yet.
    std::shared_ptr<matchnet::protocol::ISnapshot> Build(std::int32_t master) const;
    matchnet::protocol::EndGame Result() const;
    std::vector<std::uint8_t> Encode(const std::shared_ptr<matchnet::protocol::ISnapshot>& snapshot,
                                     std::int32_t number, std::optional<std::int32_t> source) const;

    MatchHostSettings settings_;
    std::string fail_reason_;
    // When each protected unit becomes mortal again, on the match clock.
    std::map<std::int32_t, std::int32_t> immortal_until_;
    std::shared_ptr<matchnet::match::MatchData> match_;
    std::shared_ptr<matchnet::match::TimeConfig> time_;
    std::shared_ptr<matchnet::match::SpawnConfig> spawn_;
    std::shared_ptr<matchnet::match::ControlPointsConfig> capture_;
    std::shared_ptr<matchnet::match::PointsConfig> points_;
    matchnet::match::MapLayout map_;
    std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>> spawn_groups_;
    std::vector<PointRun> point_runs_;
    std::map<std::int32_t, std::int32_t> team_points_;
    std::map<std::int32_t, ActorState> actors_;
    // By unit id, so that the snapshot lists them in id order.
    std::map<std::int32_t, Unit> units_;
    std::map<std::int32_t, std::int32_t> next_spawn_point_;
    std::unique_ptr<IUnitFacts> facts_;
    bool facts_ready_ = false;
    std::unique_ptr<DamageAuthority> damage_;
    WeaponChoices weapon_choices_;
    DamageAuthority::Outcome damage_outcome_;
    ConsumableAuthority consumables_;
    GrenadeAuthority grenades_;
    std::map<std::int32_t, std::int32_t> team_kills_;
    std::map<std::int32_t, UnitStatistics> statistics_;
    // Who hurt a unit since its last death.
    std::map<std::int32_t, std::set<std::int32_t>> attackers_;
    AchievementGrants achievements_;
    // The units whose new player asked for assistance in this match.
    std::set<std::int32_t> units_looked_for_;
    // One signal to every client for the grants of one event.
    void SendAchievements(room::IRoomPluginHost& host, AchievementGrants::Grants grants);
    // The kill feed's last events, a fixed number of slots overwritten in turn: a new kill changes one
    // slot, so the phones' differences carry it alone. Empty slots hold the default event.
    static constexpr std::size_t kEventSlots = 8;
    static std::vector<std::shared_ptr<matchnet::protocol::EventSnapshotData>> NoEvents();
    std::vector<std::shared_ptr<matchnet::protocol::EventSnapshotData>> events_ = NoEvents();
    std::size_t next_event_ = 0;
    void RecordKill(std::int32_t author, std::int32_t killed, std::optional<std::int32_t> weapon,
                    bool teamKill);
    std::optional<std::int32_t> last_capture_tick_;
    std::int32_t refused_ = 0;
    // The refusal lines' budget: its second on the match clock, what it logged and left out.
    std::int32_t log_now_ = 0;
    std::optional<std::int32_t> log_window_;
    std::int32_t logged_ = 0;
    std::int32_t unlogged_ = 0;
    // The last snapshot whose making cleared a reference (a revived unit's killer): a difference
    // against an older base would carry the null, which a phone reads as unchanged.
    std::int32_t reference_cleared_ = 0;
    std::int32_t captures_ = 0;
    bool play_forever_ = false;
    bool infinite_consumables_ = false;
    std::optional<std::int32_t> duration_ms_;
    std::optional<matchnet::protocol::EndGame> outcome_;
    bool announced_ = false;
    // What each unit's accepted kits healed, health and armour.
    struct Healed {
        float health = 0.0f;
        float armor = 0.0f;
    };
    std::map<std::int32_t, Healed> healed_;
    struct ReportOnItsWay {
        std::shared_ptr<link::PeerLinkClient::Call> call;
        std::int32_t sent = 0;
        bool end = false;
    };
    std::vector<ReportOnItsWay> reports_;
    // The clients whose report went out.
    std::set<std::int32_t> reported_;

    std::int32_t created_ = 0;
    bool scene_configs_received_ = false;
    bool clients_loaded_ = false;
    std::optional<std::int32_t> start_;
    bool started_ = false;
    bool ended_ = false;
    std::optional<std::int32_t> last_emit_;

    std::int32_t number_ = 0;
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::ISnapshot>> history_;
    std::map<std::int32_t, SnapshotFault> faults_;
    std::vector<Held> held_;
};

// Serves the match host under its descriptor, its maps from the content folder and its items and match
// configs from `items` (MatchItems::Load of that folder), the players' items from and its reports to
// `backend` (none when null, which it says once), its bots' items as `matchmakerKey` verifies them (the
// definitions' defaults without it, which it says once); `made` (for tests) hears of each room's host as it
// is made.
void RegisterMatchHost(room::RoomServer& server, const std::string& contentDir, const MatchItems& items,
                       std::shared_ptr<link::PeerLinkClient> backend,
                       std::optional<link::PeerVerifyKey> matchmakerKey,
                       std::function<void(MatchHostPlugin&)> made = {});

}  // namespace fox::peers::matchhost
