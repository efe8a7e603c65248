/*
 * Runs a match as a room plugin. OnCreated turns the room properties into the match state and
 * fails the room if they cannot be used; after that, client events, view streams and ticks drive
 * the match. A client event is tied to a match client, decoded and routed by its exact signal type
 * to a handler, and handlers for units ask Controlled whether the sender may act for the unit.
 * Ticks advance the match and send snapshots at an interval. The entry points store the current
 * time in log_now_ first, because the rate limit on refusal lines reads it.
 */
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/room/match/HostClock.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <typeindex>
#include <utility>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "peers/room/BackendSessionCheck.h"
#include "peers/room/match/AttackRelay.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;
using core::ConsoleLog;

namespace {

// Returns null and fills `error` when the key is missing, the value is nil or decoding throws. On
// success `error` is left untouched, so one string can be passed through several reads and tested
// once at the end.
template <class T>
std::shared_ptr<T> ReadProperty(const platform::room::RoomProperties& properties, const char* key,
                                std::string& error) {
    auto it = properties.find(key);
    if (it == properties.end()) {
        error = std::string("room property \"") + key + "\" is missing";
        return nullptr;
    }
    try {
        auto value = platform::LZ4MessagePackSerializer::Deserialize<T>(it->second);
        if (!value) error = std::string("room property \"") + key + "\" is nil";
        return value;
    } catch (const std::exception& e) {
        error = std::string("room property \"") + key + "\" cannot be read: " + e.what();
        return nullptr;
    }
}

// A rule record the room may leave out: null without a word when it is absent, an error when unreadable.
template <class T>
std::shared_ptr<T> ReadOptional(const platform::room::RoomProperties& properties, const char* key,
                                std::string& error) {
    if (!properties.contains(key)) return nullptr;
    // The key is known to exist here, so an error from this call means a nil or unreadable value
    // and not an absent one.
    return ReadProperty<T>(properties, key, error);
}

}  // namespace

MatchHostPlugin::MatchHostPlugin(MatchHostSettings settings) : settings_(std::move(settings)) {}
MatchHostPlugin::~MatchHostPlugin() = default;

// The reason is moved into the member first, so the log line and the host call both read
// fail_reason_; the parameter is no longer usable by then.
void MatchHostPlugin::Fail(room::IRoomPluginHost& host, std::string reason) {
    fail_reason_ = std::move(reason);
    ConsoleLog::LogError("Match host: the room cannot run its match: " + fail_reason_);
    host.Fail(fail_reason_);
}

// Needs match_, time_ and spawn_ to be loaded, since it dereferences all three. Returns an empty
// string for a usable match, otherwise the text to fail the room with.
std::string MatchHostPlugin::CheckMatch() const {
    if (!match_->ClientsData) return "room property \"MatchData\" lists no clients";
    const auto& clients = *match_->ClientsData;
    if (clients.size() > settings_.MaxClients)
        return "room property \"MatchData\" lists " + std::to_string(clients.size()) + " clients";
    for (size_t i = 0; i < clients.size(); ++i) {
        // A null client or one without unit data counts as 0 units and passes, so later code still
        // has to test the entries for null.
        const auto units = clients[i] && clients[i]->UnitDatas ? clients[i]->UnitDatas->size() : 0;
        // More would share the ids of the next client's units.
        if (units > static_cast<size_t>(matchnet::match::MatchDataIdConverter::MaxUnitsPerClient))
            return "client " + std::to_string(i) + " has " + std::to_string(units) + " units";
    }
    constexpr std::int32_t kDay = 86'400;
    if (time_->GameDurationInSeconds <= 0 || time_->GameDurationInSeconds > kDay)
        return "a match of " + std::to_string(time_->GameDurationInSeconds) + " s";
    // The upper bound is 86,400 × 1000 = 86,400,000 ms, which fits 32 bits. A time-out of 0 is
    // allowed, unlike a duration of 0.
    if (spawn_->SpawnTimeoutMs < 0 || spawn_->SpawnTimeoutMs > kDay * 1000)
        return "a spawn time-out of " + std::to_string(spawn_->SpawnTimeoutMs) + " ms";
    return {};
}

// The match's own list decides who may enter: the user id must equal the short form of a user
// client's id. Bots and clients without an id never match, and before the match data is loaded
// nobody is admitted.
bool MatchHostPlugin::Admits(room::IRoomPluginHost&, const std::string& user_id) {
    if (Failed() || !match_ || !match_->ClientsData) return false;
    return std::any_of(match_->ClientsData->begin(), match_->ClientsData->end(), [&](const auto& client) {
        return client && client->DriverType == DriverType::User && !client->ClientId.IsNull() &&
               core::GuidExtensions::ToShortGuid(*client->ClientId) == user_id;
    });
}

// Limits log lines per window of one second. With a limit of 5, a burst of 8 warnings logs 5 and
// counts 3. The count is printed by the first warning after the window ends, so it stays unprinted
// if no further warning comes.
void MatchHostPlugin::Warn(const std::string& line) {
    if (!log_window_ || Reached(log_now_, After(*log_window_, 1000))) {
        if (unlogged_ > 0)
            ConsoleLog::LogWarning("Match host: " + std::to_string(unlogged_) + " more refusals not logged");
        // The window restarts at the current time and not at the old window's end, so a long quiet
        // spell leaves no backlog of windows to step through.
        log_window_ = log_now_;
        logged_ = unlogged_ = 0;
    }
    if (logged_ >= settings_.RefusalLinesPerSecond) {
        ++unlogged_;
        return;
    }
    ++logged_;
    ConsoleLog::LogWarning(line);
}

// A clock in the settings takes the place of the room's. Times that are compared with each other
// must all come from here, or they would mix two clocks.
std::int32_t MatchHostPlugin::Now(room::IRoomPluginHost& host) const {
    return settings_.Clock ? settings_.Clock() : host.ServerTime();
}

// The order matters: the required records are read and checked before anything uses them, and
// damage_ and facts_ are built from the match data. Any fault ends the set-up through Fail,
// leaving the later members as they were.
void MatchHostPlugin::OnCreated(room::IRoomPluginHost& host) {
    created_ = Now(host);
    std::string error;
    const auto& properties = host.Properties();
    match_ =
        ReadProperty<matchnet::match::MatchData>(properties, matchnet::match::MatchData::ConfigKey, error);
    // Each required read runs only if the one before it succeeded. A null spawn_ therefore stands
    // for a failure in any of the three, and `error` still holds the first one.
    if (match_)
        time_ = ReadProperty<matchnet::match::TimeConfig>(properties, matchnet::match::TimeConfig::ConfigKey,
                                                          error);
    if (time_)
        spawn_ = ReadProperty<matchnet::match::SpawnConfig>(properties,
                                                            matchnet::match::SpawnConfig::ConfigKey, error);
    if (!spawn_) return Fail(host, error);
    if (auto fault = CheckMatch(); !fault.empty()) return Fail(host, fault);
    // `error` is empty at this point, because the required reads succeeded. The optional reads
    // share it, so a single test afterwards catches an unreadable record while absent ones pass.
    capture_ = ReadOptional<matchnet::match::ControlPointsConfig>(
        properties, matchnet::match::ControlPointsConfig::ConfigKey, error);
    auto points = ReadOptional<matchnet::match::PointsConfigAllMods>(
        properties, matchnet::match::PointsConfigAllMods::ConfigKey, error);
    achievements_ = AchievementGrants(ReadOptional<matchnet::match::PointsValuesConfig>(
        properties, matchnet::match::PointsValuesConfig::ConfigKey, error));
    if (!error.empty()) return Fail(host, error);
    // A room's own tender config is its creator's word: the bound takes the content's.
    DamageFactors factors;
    factors.DamageBuff = settings_.MaxDamageBuff;
    factors.StateMod = settings_.MaxStateDamageMod;
    factors.Curve = settings_.MaxDamageCurve;
    factors.LagAllowanceMs = settings_.LagAllowanceMs;
    factors.MinReloadMs = settings_.MinReloadMs;
    // The client count fixes the range of unit ids the authority accepts, so this has to follow
    // CheckMatch, which ensures that the list exists and is within the limit.
    damage_ = std::make_unique<DamageAuthority>(static_cast<std::int32_t>(match_->ClientsData->size()),
                                                factors, settings_.Items);
    const std::uint8_t mode = match_->GameModeIndex;
    if (mode != matchnet::match::GameModeIds::TeamDeathmatch &&
        mode != matchnet::match::GameModeIds::PointCapture)
        return Fail(host, "game mode " + std::to_string(mode) + " has no snapshots");
    // Without a points record points_ stays null, and the teams below start from 0.
    if (points)
        points_ = mode == matchnet::match::GameModeIds::PointCapture ? points->PointCaptureConfig
                                                                     : points->TeamDeathMatchConfig;
    const std::int32_t start = points_ ? points_->StartPointsAmount : 0;
    // emplace keeps the first entry, so several clients of one team yield one score. Clients with
    // TeamIndex 255 add no team.
    for (const auto& client : *match_->ClientsData)
        if (client && client->TeamIndex != 255) team_points_.emplace(client->TeamIndex, start);
    // With no maps directory the read is skipped and map_ keeps its initial value. A layout that
    // cannot be read fails the room.
    if (!settings_.MapsDir.empty()) {
        try {
            map_ = matchnet::match::MapLayout::Read(
                settings_.MapsDir, matchnet::match::MapLayout::SceneForMatch(mode, match_->GameMapIndex));
        } catch (const std::exception& e) {
            return Fail(host, e.what());
        }
    }
    // These groups are the starting value; SceneConfig may replace them with the ones the master
    // reports.
    spawn_groups_ = map_.SpawnGroupsData();
    // One run is made per control point in the map's order, so an index into point_runs_ is also
    // an index into map_.ControlPoints. Each run gets its own neutral state object.
    for (size_t i = 0; i < map_.ControlPoints.size(); ++i) {
        PointRun run;
        run.state = std::make_shared<NeutralStateDescriptor>();
        point_runs_.push_back(std::move(run));
    }
    // A factory in the settings supplies the unit facts instead of the built-in source. Either way
    // Start is called once, and OnTick then polls for readiness.
    if (settings_.Facts) {
        facts_ = settings_.Facts(settings_);
    } else {
        UnitSources sources;
        sources.Content = settings_.Content;
        sources.Backend = settings_.Backend;
        sources.Matchmaker = settings_.MatchmakerKey;
        facts_ = std::make_unique<TrustedUnitFacts>(std::move(sources));
    }
    facts_->Start(*match_, Now(host));
}

// Ties a room actor to its client in the match on the first event and returns the stored state
// afterwards. Null means the actor is not listed in the room, matches no user client or asks for a
// client already taken; no entry is added in those cases, so the search runs again on its next
// event.
MatchHostPlugin::ActorState* MatchHostPlugin::Bind(room::IRoomPluginHost& host, std::int32_t actor) {
    if (auto it = actors_.find(actor); it != actors_.end()) return &it->second;
    if (!match_ || !match_->ClientsData) return nullptr;
    std::string user;
    for (const auto& info : host.Actors())
        if (info.ActorNumber == actor) user = info.UserId;
    if (user.empty()) return nullptr;
    // The position in this list is the client index that is stored, and unit ids are derived from
    // it, as LookForAUnit shows.
    const auto& clients = *match_->ClientsData;
    for (size_t i = 0; i < clients.size(); ++i) {
        const auto& client = clients[i];
        if (!client || client->DriverType != DriverType::User || client->ClientId.IsNull()) continue;
        if (core::GuidExtensions::ToShortGuid(*client->ClientId) != user) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (std::any_of(actors_.begin(), actors_.end(),
                        [&](const auto& a) { return a.second.client == index; }))
            return nullptr;  // another actor already plays this client
        ActorState& state = actors_[actor];
        state.client = index;
        state.user = true;
        return &state;
    }
    return nullptr;
}

// The tests run from cheap to costly: event code, then the sender's client, then size, and only
// then decoding. Content from strangers or above the size limit thus never reaches the decoder.
void MatchHostPlugin::OnEvent(room::IRoomPluginHost& host, std::int32_t sender, std::uint8_t code,
                              std::span<const std::uint8_t> content, std::int32_t, bool) {
    if (Failed() || code != kClientEventCode) return;
    // Set before the first possible Warn, which would otherwise measure its window against the
    // time of an earlier call.
    log_now_ = Now(host);
    ActorState* state = Bind(host, sender);
    if (!state) {
        return Warn("Match host: actor " + std::to_string(sender) + " is no client of the match");
    }
    if (content.size() > settings_.MaxSignalBytes)
        return Refuse(sender, "a signal of " + std::to_string(content.size()) + " bytes");
    std::shared_ptr<INetworkSignal> signal;
    try {
        signal = NetworkMessageCodec::Decode(content);
    } catch (const std::exception& e) {
        // A decoding error is turned into a refusal of this one signal, so malformed bytes do not
        // throw out of the event callback.
        return Refuse(sender, std::string("an unreadable signal (") + e.what() + ")");
    }
    if (!signal) return Refuse(sender, "an empty signal");
    Handle(host, sender, *state, signal);
}

// The counter rises for each refusal, including those whose log line is held back by the rate
// limit.
void MatchHostPlugin::Refuse(std::int32_t actor, const std::string& what) {
    ++refused_;
    Warn("Match host: refused " + what + " from actor " + std::to_string(actor));
}

namespace {

// The signal as the type the table found it by.
template <class S>
std::shared_ptr<S> As(const std::shared_ptr<INetworkSignal>& signal) {
    // The static cast does no check of its own. It holds because Handle finds the row by the
    // object's exact type, so each row must cast to the same type it is keyed by.
    return std::static_pointer_cast<S>(signal);
}

}  // namespace

// The table is built once, on the first call, and shared by all plugin instances. That is why the
// handlers capture nothing and receive the plugin, host and actor state as arguments.
const MatchHostPlugin::SignalHandlers& MatchHostPlugin::Handlers() {
    using Self = MatchHostPlugin;
    using Host = room::IRoomPluginHost;
    using Signal = std::shared_ptr<INetworkSignal>;
    using Modes = matchnet::match::GameModeIds;
    // By each signal's own type: a signal type derived from a listed one is another message.
    static const SignalHandlers table{
        {typeid(ClientLoadedSignal),
         [](Self&, Host&, std::int32_t, ActorState& state, const Signal&) { state.loaded = true; }},
        {typeid(SnapshotReceivedSignal),
         [](Self& self, Host&, std::int32_t, ActorState& state, const Signal& s) {
             self.Acknowledge(state, As<SnapshotReceivedSignal>(s)->SnapshotId);
         }},
        {typeid(TeamDeathMatchSceneConfigLoadedSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto& config = As<TeamDeathMatchSceneConfigLoadedSignal>(s)->config;
             // A missing config is passed on as null spawn points; SceneConfig then keeps the
             // current groups but still notes that a config arrived.
             self.SceneConfig(host, actor, Modes::TeamDeathmatch,
                              config ? config->SpawnPointsSceneConfig : nullptr);
         }},
        {typeid(PointCaptureSceneConfigLoadedSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto& config = As<PointCaptureSceneConfigLoadedSignal>(s)->config;
             self.SceneConfig(host, actor, Modes::PointCapture,
                              config ? config->SpawnpointsSceneConfig : nullptr);
         }},
        {typeid(ClientsSpawnRequestSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState& state, const Signal& s) {
             self.Spawn(host, actor, state, *As<ClientsSpawnRequestSignal>(s));
         }},
        {typeid(ApplyDamageSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.Damage(host, actor, *As<ApplyDamageSignal>(s));
         }},
        {typeid(UnitControlPointEnterSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.ReportPoint(host, actor, *As<UnitControlPointEnterSignal>(s), true);
         }},
        {typeid(UnitControlPointExitSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.ReportPoint(host, actor, *As<UnitControlPointExitSignal>(s), false);
         }},
        {typeid(SelectWeaponNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.ChooseWeapon(host, actor, As<SelectWeaponNetworkSignal>(s));
         }},
        {typeid(ActivateConsumableNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.Consume(host, actor, As<ActivateConsumableNetworkSignal>(s), false);
         }},
        {typeid(PostActivationConsumableNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.Consume(host, actor, As<PostActivationConsumableNetworkSignal>(s), true);
         }},
        {typeid(ShootNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.Attack(host, actor, As<ShootNetworkSignal>(s), true);
         }},
        {typeid(MeleeNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             self.Attack(host, actor, As<MeleeNetworkSignal>(s), false);
         }},
        {typeid(GrenadeExplodeNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             // nullopt marks an explosion. The generic signal pointer goes along because Grenade
             // relays the signal itself to the other clients.
             self.Grenade(host, actor, s, As<GrenadeExplodeNetworkSignal>(s)->SourceId, std::nullopt);
         }},
        {typeid(GrenadeHitNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto hits = As<GrenadeHitNetworkSignal>(s);
             // A report without hit data must pass 0 and not nullopt, since Grenade tells hits
             // from an explosion by whether a count is present.
             self.Grenade(host, actor, s, hits->sourceId, hits->HitData ? hits->HitData->size() : 0);
         }},
        {typeid(LookForAUnitSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState& state, const Signal& s) {
             self.LookForAUnit(host, actor, state, *As<LookForAUnitSignal>(s));
         }},
        {typeid(ForceEndGameSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             // The command test runs first, so a refusal or an accepted command is logged even
             // after the match has ended; ended_ then prevents a second End.
             if (self.DeveloperCommand(host, actor, *As<ForceEndGameSignal>(s)) && !self.ended_)
                 self.End(host, self.Result());
         }},
        {typeid(PlayForeverSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             if (self.DeveloperCommand(host, actor, *As<PlayForeverSignal>(s))) self.play_forever_ = true;
         }},
        {typeid(ChangeGameLengthSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto length = As<ChangeGameLengthSignal>(s);
             if (self.DeveloperCommand(host, actor, *length)) self.ChangeLength(actor, length->NewGameTime);
         }},
        {typeid(InfiniteConsSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             // The signal carries no value used here: each accepted one flips the switch, so
             // sending it twice restores the earlier state.
             if (self.DeveloperCommand(host, actor, *As<InfiniteConsSignal>(s)))
                 self.infinite_consumables_ = !self.infinite_consumables_;
         }},
        {typeid(ImmortalNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto immortal = As<ImmortalNetworkSignal>(s);
             if (self.DeveloperCommand(host, actor, *immortal)) self.SwitchImmortal(host, actor, *immortal);
         }},
    };
    return table;
}

// `signal` must not be null, because typeid dereferences it; OnEvent has ruled that out.
void MatchHostPlugin::Handle(room::IRoomPluginHost& host, std::int32_t actor, ActorState& state,
                             const std::shared_ptr<INetworkSignal>& signal) {
    const SignalHandlers& handlers = Handlers();
    if (auto it = handlers.find(std::type_index(typeid(*signal))); it != handlers.end())
        return it->second(*this, host, actor, state, signal);
    // A type without a row is only named in the log. It does not go through Refuse, so refused_
    // stays as it is.
    auto* object = dynamic_cast<const rt::Object*>(signal.get());
    ConsoleLog::Log("Match host: " + (object ? object->GetType().FullName() : std::string("a signal")) +
                    " from actor " + std::to_string(actor) + " is not handled");
}

void MatchHostPlugin::SceneConfig(
    room::IRoomPluginHost& host, std::int32_t actor, std::uint8_t mode,
    const std::shared_ptr<matchnet::match::SpawnpointsSceneConfig>& spawnpoints) {
    // Only the current master may report the scene, and only for the mode this match plays. Both
    // handlers pass their own mode, so a config of the other mode stops here.
    if (actor != host.MasterClientId() || mode != match_->GameModeIndex) {
        Warn("Match host: scene config refused from actor " + std::to_string(actor));
        return;
    }
    // The master's scene reports the spawn groups; the map's stay when it reports none.
    if (spawnpoints && spawnpoints->Groups && !spawnpoints->Groups->empty()) {
        std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>> groups;
        // Null groups and groups without points are dropped. From groups with 4, 0 and 2 points,
        // two remain; if none remains, the current groups are kept instead of leaving no place to
        // spawn.
        for (const auto& g : *spawnpoints->Groups)
            if (g && g->PointsAmount > 0) groups.push_back(g);
        if (!groups.empty()) spawn_groups_ = std::move(groups);
    }
    // Set even when no usable groups came: it records that the master reported, not that the
    // groups changed.
    scene_configs_received_ = true;
}

void MatchHostPlugin::ChooseWeapon(room::IRoomPluginHost& host, std::int32_t actor,
                                   const std::shared_ptr<SelectWeaponNetworkSignal>& select) {
    // A non-null result also proves that select->UnitId is set, so the lines below dereference it
    // without another test.
    Unit* unit = Controlled(host, actor, select->UnitId, "a weapon choice");
    if (!unit) return;
    // The named equipment and weapons are checked before the broadcast, so a refused choice
    // reaches no client and changes neither the damage state nor the snapshot data.
    if (auto why = weapon_choices_.Check(*select); !why.empty())
        return Refuse(actor,
                      "a weapon choice of unit " + std::to_string(select->UnitId->Id) + " naming " + why);
    // Every client applies the choice when it comes back, its sender too.
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(select), 0, true);
    // The damage judge must follow the choice, because what the unit wears and the magazine of an
    // additional weapon depend on it.
    damage_->Chose(
        select->UnitId->Id, select->EquipmentId,
        weapon_choices_.GunItem(select->UnitId->Id, select->EquipmentId, select->SelectedWeaponId));
    // A new object replaces the old one instead of being edited in place, so anyone still holding
    // the previous pointer keeps seeing the previous choice.
    auto e = std::make_shared<EquipmentSnapshotData>();
    e->Id = std::make_shared<IdIntData>(select->UnitId->Id);
    e->CurrentEquipmentId = select->EquipmentId;
    e->CurrentWeaponId = select->SelectedWeaponId;
    e->PreviousWeaponId = select->PreviousWeaponId;
    unit->equipment = std::move(e);
}

// Hands the relay three callbacks: who controls a unit, how many rays a shot may have and how to
// refuse. They capture locals by reference and so are valid only during this call. Without a
// damage judge the ray limit falls back to 1.
void MatchHostPlugin::Attack(room::IRoomPluginHost& host, std::int32_t actor,
                             const std::shared_ptr<AttackNetworkSignal>& attack, bool shot) {
    const AttackRelay::Match attacks{[&](const std::shared_ptr<IdIntData>& id, const char* what) {
                                         return Controlled(host, actor, id, what) != nullptr;
                                     },
                                     [&](std::int32_t unit) { return damage_ ? damage_->MostRays(unit) : 1; },
                                     [&](const std::string& what) { Refuse(actor, what); }};
    AttackRelay::Relay(host, actor, attack, shot, attacks);
}

// Every developer handler goes through this gate and acts only on true. The server's mode decides,
// not the sender, and both outcomes are logged with the command's type name.
bool MatchHostPlugin::DeveloperCommand(room::IRoomPluginHost& host, std::int32_t actor,
                                       const rt::Object& command) {
    const std::string name = command.GetType().FullName();
    if (!host.Developer()) {
        Refuse(actor, name + " (developer commands need a developer server)");
        return false;
    }
    ConsoleLog::Log("Match host: developer command " + name + " from actor " + std::to_string(actor));
    return true;
}

void MatchHostPlugin::SwitchImmortal(room::IRoomPluginHost& host, std::int32_t actor,
                                     const ImmortalNetworkSignal& immortal) {
    Unit* unit = Controlled(host, actor, immortal.IdIntData, "an immortality switch");
    // Controlled comes first, so a wrong unit or sender is refused even after the end; a valid
    // switch after the end is dropped without a message.
    if (!unit || ended_) return;
    // The developer's switch holds until the next spawn: it ends any running protection.
    immortal_until_.erase(immortal.IdIntData->Id);
    damage_->SetImmortal(immortal.IdIntData->Id, immortal.Immortal);
}

// Accepts one search per unit. It works out the owner from the id instead of calling Controlled,
// which knows only spawned units and would refuse this request.
void MatchHostPlugin::LookForAUnit(room::IRoomPluginHost& host, std::int32_t actor, const ActorState& state,
                                   const LookForAUnitSignal& search) {
    if (!search.IdIntData) return Refuse(actor, "a unit search without a unit");
    const std::int32_t id = search.IdIntData->Id;
    const std::string of = "a unit search of unit " + std::to_string(id);
    // A unit id is the client index times the units per client, plus the unit's place. With ten
    // units per client, id 23 is unit 3 of client 2.
    const std::int32_t clientIndex = id / matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
    const auto& clients = *match_->ClientsData;
    // The negative test is needed because integer division rounds toward zero: -3 / 10 is 0 and
    // would point at client 0. The terms rely on short-circuiting, so the list is indexed only
    // once the index is known to be in range.
    if (id < 0 || clientIndex >= static_cast<std::int32_t>(clients.size()) || !clients[clientIndex] ||
        !clients[clientIndex]->UnitDatas ||
        id % matchnet::match::MatchDataIdConverter::MaxUnitsPerClient >=
            static_cast<std::int32_t>(clients[clientIndex]->UnitDatas->size()))
        return Refuse(actor, of + ", which the match does not have");
    // The unit's controller asks, spawned or not: its data is made before its spawn.
    const bool bot = clients[clientIndex]->DriverType == DriverType::Bot;
    // A bot's units are asked for by the master, a user's by the actor bound to that client.
    if (bot ? actor != host.MasterClientId() : clientIndex != state.client)
        return Refuse(actor, of + " of another client");
    // insert reports false when the id was there already. It runs after the ownership test, so a
    // refused request from another client does not use up the unit's one search.
    if (!units_looked_for_.insert(id).second) return Refuse(actor, of + " a second time");
    ConsoleLog::Log("Match host: unit " + std::to_string(id) + " of actor " + std::to_string(actor) +
                    " looks for a unit (a new player's first battle)");
}

void MatchHostPlugin::ChangeLength(std::int32_t actor, std::int32_t seconds) {
    // Beyond this the length in milliseconds would not fit the clock.
    if (seconds <= 0 || seconds > std::numeric_limits<std::int32_t>::max() / 1000)
        return Refuse(actor, "a game length of " + std::to_string(seconds) + " s");
    duration_ms_ = seconds * 1000;
    // Setting a length cancels an earlier play-forever command, so of the two the later one
    // counts.
    play_forever_ = false;
}

// The unit of that id if the actor controls it: the unit's user, or the master for a bot.
MatchHostPlugin::Unit* MatchHostPlugin::Controlled(room::IRoomPluginHost& host, std::int32_t actor,
                                                   const std::shared_ptr<IdIntData>& id, const char* what) {
    // Each failing branch has already called Refuse, so callers simply return on null and must not
    // refuse again. `what` opens the message and should read well before "of unit".
    if (!id) {
        Refuse(actor, std::string(what) + " without a unit");
        return nullptr;
    }
    auto it = units_.find(id->Id);
    if (it == units_.end()) {
        Refuse(actor, std::string(what) + " of unit " + std::to_string(id->Id) + ", which is not spawned");
        return nullptr;
    }
    Unit& unit = it->second;
    // The master is asked for on each call instead of being stored, so control of the bots passes
    // on as soon as the host names another master.
    const bool controls = unit.bot ? actor == host.MasterClientId() : actor == unit.owner;
    if (!controls) {
        Refuse(actor, std::string(what) + " of unit " + std::to_string(id->Id) + " of another client");
        return nullptr;
    }
    return &unit;
}

// Takes a unit's position from the stream its controller sends. Streams after the end of the match
// are ignored, so positions stay as they last were.
void MatchHostPlugin::OnViewData(room::IRoomPluginHost& host, std::int32_t sender, std::int32_t view,
                                 const platform::room::StreamBuffer& items) {
    if (Failed() || ended_) return;
    log_now_ = Now(host);
    auto it =
        std::find_if(units_.begin(), units_.end(), [&](const auto& u) { return u.second.view == view; });
    if (it == units_.end()) return;  // a view of no unit: a weapon, a grenade
    Unit& unit = it->second;
    const bool controls = unit.bot ? sender == host.MasterClientId() : sender == unit.owner;
    if (!controls) return Refuse(sender, "the view " + std::to_string(view) + " of another client's unit");
    // The unit's stream starts with its velocity and then its position.
    const auto velocity = items.As<platform::room::StreamVector3>(0);
    const auto position = items.As<platform::room::StreamVector3>(1);
    // The velocity only has to be present, as proof of the expected layout; its value is not used.
    // The position must be finite, because comparisons with NaN are false and a distance limit
    // tested with > would never trigger.
    if (!velocity || !position || !std::isfinite(position->x) || !std::isfinite(position->y) ||
        !std::isfinite(position->z))
        return Refuse(sender, "a stream of view " + std::to_string(view) + " without a position");
    unit.position = matchnet::match::MapPoint{position->x, position->y, position->z};
}

// One step of the match: note the time, see whether the unit facts are ready, advance, follow the
// reports, then send a snapshot if one is due.
void MatchHostPlugin::OnTick(room::IRoomPluginHost& host) {
    if (Failed() || !match_) return;
    const std::int32_t now = Now(host);
    log_now_ = now;
    // Remembered before Advance, so that a change of announced_ during this tick can be noticed
    // below.
    const bool wasAnnounced = announced_;
    // Readiness is latched: once Ready has answered true it is not asked again.
    if (!facts_ready_) facts_ready_ = facts_->Ready(now);
    Advance(host, now);
    FollowReports(host);
    // The end leaves at once, not at the next snapshot's turn.
    const bool due = !last_emit_ || Reached(now, After(*last_emit_, settings_.SnapshotIntervalMs));
    // With an interval of 100 ms and the last snapshot at 1000, a tick at 1040 sends nothing and
    // one at 1100 does. The first tick is always due, since last_emit_ is still empty.
    if (!due && wasAnnounced == announced_) return;
    // A snapshot sent early also restarts the interval, so the next regular one is counted from
    // here.
    last_emit_ = now;
    Emit(host);
}

// Fills the settings once at server start and registers a factory that gives each plugin its own
// copy of them. The back-end and the matchmaker key are optional; without them the server still
// runs, and the log says what is left out.
void RegisterMatchHost(room::RoomServer& server, const std::string& contentDir, const MatchItems& items,
                       std::shared_ptr<link::PeerLinkClient> backend,
                       std::optional<link::PeerVerifyKey> matchmakerKey,
                       std::function<void(MatchHostPlugin&)> made) {
    MatchHostSettings settings;
    // The path is never empty, so plugins made here always read a map layout in OnCreated and fail
    // the room when that throws.
    settings.MapsDir = contentDir + "/maps";
    settings.Items = items.Items;
    settings.Content = items.Loadouts;
    settings.MaxDamageBuff = items.MaxDamageBuff;
    if (!backend)
        ConsoleLog::Log("Match host: matches are not reported (no back-end address or no match report key)");
    // The room users are who the back-end's sessions say; without a back-end their ids are taken as given.
    if (backend) {
        server.SetSessionCheck(std::make_shared<room::BackendSessionCheck>(backend));
    } else {
        ConsoleLog::LogWarning("Room server: no back-end: room users' ids are not checked");
    }
    if (!matchmakerKey)
        ConsoleLog::Log("Match host: no matchmaker key: bots play with the definitions' defaults");
    // Moved only now, because the tests and the session check above still need both values.
    settings.Backend = std::move(backend);
    settings.MatchmakerKey = std::move(matchmakerKey);
    // The factory owns copies of the settings and of `made`, so it stays usable after this
    // function returns. The hook, if there is one, sees the plugin before the server gets it, and
    // thus before its OnCreated.
    server.RegisterPlugin(MatchHostPlugin::Descriptor, [settings, made = std::move(made)] {
        auto plugin = std::make_unique<MatchHostPlugin>(settings);
        if (made) made(*plugin);
        return plugin;
    });
}

}  // namespace fox::peers::matchhost
