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
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsDataSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/room/BackendSessionCheck.h"
#include "peers/room/match/AttackRelay.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;
using core::ConsoleLog;

namespace {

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
    return ReadProperty<T>(properties, key, error);
}

bool Inside(const matchnet::match::MapControlPoint& point, const matchnet::match::MapPoint& at) {
    // A point is a vertical capsule: height does not matter.
    const float dx = at.x - point.Centre.x;
    const float dz = at.z - point.Centre.z;
    return dx * dx + dz * dz <= point.Radius * point.Radius;
}

template <class T>
using List = rt::Nullable<std::vector<std::shared_ptr<T>>>;

template <class T>
bool Same(const T& a, const T& b) {
    return platform::MessagePackSerializer::Serialize(a) == platform::MessagePackSerializer::Serialize(b);
}

// Absent when nothing changed; whole when the length changed; otherwise an empty record for each
// unchanged element and the whole element for each changed one.
template <class T>
List<T> DiffList(const List<T>& base, const List<T>& current) {
    if (current.IsNull()) return nullptr;
    if (base.IsNull() || base->size() != current->size()) return current;
    List<T> out = std::vector<std::shared_ptr<T>>();
    bool any = false;
    for (size_t i = 0; i < current->size(); ++i) {
        if (Same(*(*base)[i], *(*current)[i])) {
            out->push_back(std::make_shared<T>());
        } else {
            out->push_back((*current)[i]);
            any = true;
        }
    }
    return any ? out : List<T>();
}

template <class V>
std::optional<V> DiffValue(const std::optional<V>& base, const std::optional<V>& current) {
    return current == base ? std::nullopt : current;
}

std::optional<EndGame> DiffEnd(const std::optional<EndGame>& base, const std::optional<EndGame>& current) {
    if (!current) return std::nullopt;
    if (base && base->GameEndReason == current->GameEndReason && base->WinTeam == current->WinTeam)
        return std::nullopt;
    return current;
}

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

MatchHostPlugin::MatchHostPlugin(MatchHostSettings settings) : settings_(std::move(settings)) {}
MatchHostPlugin::~MatchHostPlugin() = default;

void MatchHostPlugin::Fail(room::IRoomPluginHost& host, std::string reason) {
    fail_reason_ = std::move(reason);
    ConsoleLog::LogError("Match host: the room cannot run its match: " + fail_reason_);
    host.Fail(fail_reason_);
}

std::string MatchHostPlugin::CheckMatch() const {
    if (!match_->ClientsData) return "room property \"MatchData\" lists no clients";
    const auto& clients = *match_->ClientsData;
    if (clients.size() > settings_.MaxClients)
        return "room property \"MatchData\" lists " + std::to_string(clients.size()) + " clients";
    for (size_t i = 0; i < clients.size(); ++i) {
        const auto units = clients[i] && clients[i]->UnitDatas ? clients[i]->UnitDatas->size() : 0;
        // More would share the ids of the next client's units.
        if (units > static_cast<size_t>(matchnet::match::MatchDataIdConverter::MaxUnitsPerClient))
            return "client " + std::to_string(i) + " has " + std::to_string(units) + " units";
    }
    constexpr std::int32_t kDay = 86'400;
    if (time_->GameDurationInSeconds <= 0 || time_->GameDurationInSeconds > kDay)
        return "a match of " + std::to_string(time_->GameDurationInSeconds) + " s";
    if (spawn_->SpawnTimeoutMs < 0 || spawn_->SpawnTimeoutMs > kDay * 1000)
        return "a spawn time-out of " + std::to_string(spawn_->SpawnTimeoutMs) + " ms";
    return {};
}

bool MatchHostPlugin::Admits(room::IRoomPluginHost&, const std::string& user_id) {
    if (Failed() || !match_ || !match_->ClientsData) return false;
    return std::any_of(match_->ClientsData->begin(), match_->ClientsData->end(), [&](const auto& client) {
        return client && client->DriverType == DriverType::User && !client->ClientId.IsNull() &&
               core::GuidExtensions::ToShortGuid(*client->ClientId) == user_id;
    });
}

void MatchHostPlugin::Warn(const std::string& line) {
    if (!log_window_ || Reached(log_now_, After(*log_window_, 1000))) {
        if (unlogged_ > 0)
            ConsoleLog::LogWarning("Match host: " + std::to_string(unlogged_) + " more refusals not logged");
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

std::int32_t MatchHostPlugin::Now(room::IRoomPluginHost& host) const {
    return settings_.Clock ? settings_.Clock() : host.ServerTime();
}

void MatchHostPlugin::OnCreated(room::IRoomPluginHost& host) {
    created_ = Now(host);
    std::string error;
    const auto& properties = host.Properties();
    match_ =
        ReadProperty<matchnet::match::MatchData>(properties, matchnet::match::MatchData::ConfigKey, error);
    if (match_)
        time_ = ReadProperty<matchnet::match::TimeConfig>(properties, matchnet::match::TimeConfig::ConfigKey,
                                                          error);
    if (time_)
        spawn_ = ReadProperty<matchnet::match::SpawnConfig>(properties,
                                                            matchnet::match::SpawnConfig::ConfigKey, error);
    if (!spawn_) return Fail(host, error);
    if (auto fault = CheckMatch(); !fault.empty()) return Fail(host, fault);
    capture_ = ReadOptional<matchnet::match::ControlPointsConfig>(
        properties, matchnet::match::ControlPointsConfig::ConfigKey, error);
    auto points = ReadOptional<matchnet::match::PointsConfigAllMods>(
        properties, matchnet::match::PointsConfigAllMods::ConfigKey, error);
    if (!error.empty()) return Fail(host, error);
    // A room's own tender config is its creator's word: the bound takes the content's.
    DamageFactors factors;
    factors.DamageBuff = settings_.MaxDamageBuff;
    factors.StateMod = settings_.MaxStateDamageMod;
    factors.Curve = settings_.MaxDamageCurve;
    factors.LagAllowanceMs = settings_.LagAllowanceMs;
    factors.MinReloadMs = settings_.MinReloadMs;
    damage_ = std::make_unique<DamageAuthority>(static_cast<std::int32_t>(match_->ClientsData->size()),
                                                factors, settings_.Items);
    const std::uint8_t mode = match_->GameModeIndex;
    if (mode != matchnet::match::GameModeIds::TeamDeathmatch &&
        mode != matchnet::match::GameModeIds::PointCapture)
        return Fail(host, "game mode " + std::to_string(mode) + " has no snapshots");
    if (points)
        points_ = mode == matchnet::match::GameModeIds::PointCapture ? points->PointCaptureConfig
                                                                     : points->TeamDeathMatchConfig;
    const std::int32_t start = points_ ? points_->StartPointsAmount : 0;
    for (const auto& client : *match_->ClientsData)
        if (client && client->TeamIndex != 255) team_points_.emplace(client->TeamIndex, start);
    if (!settings_.MapsDir.empty()) {
        try {
            map_ = matchnet::match::MapLayout::Read(
                settings_.MapsDir, matchnet::match::MapLayout::SceneForMatch(mode, match_->GameMapIndex));
        } catch (const std::exception& e) {
            return Fail(host, e.what());
        }
    }
    spawn_groups_ = map_.SpawnGroupsData();
    for (size_t i = 0; i < map_.ControlPoints.size(); ++i) {
        PointRun run;
        run.state = std::make_shared<NeutralStateDescriptor>();
        point_runs_.push_back(std::move(run));
    }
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

MatchHostPlugin::ActorState* MatchHostPlugin::Bind(room::IRoomPluginHost& host, std::int32_t actor) {
    if (auto it = actors_.find(actor); it != actors_.end()) return &it->second;
    if (!match_ || !match_->ClientsData) return nullptr;
    std::string user;
    for (const auto& info : host.Actors())
        if (info.ActorNumber == actor) user = info.UserId;
    if (user.empty()) return nullptr;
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

void MatchHostPlugin::OnEvent(room::IRoomPluginHost& host, std::int32_t sender, std::uint8_t code,
                              std::span<const std::uint8_t> content, std::int32_t, bool) {
    if (Failed() || code != kClientEventCode) return;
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
        return Refuse(sender, std::string("an unreadable signal (") + e.what() + ")");
    }
    if (!signal) return Refuse(sender, "an empty signal");
    Handle(host, sender, *state, signal);
}

void MatchHostPlugin::Refuse(std::int32_t actor, const std::string& what) {
    ++refused_;
    Warn("Match host: refused " + what + " from actor " + std::to_string(actor));
}

namespace {

// The signal as the type the table found it by.
template <class S>
std::shared_ptr<S> As(const std::shared_ptr<INetworkSignal>& signal) {
    return std::static_pointer_cast<S>(signal);
}

}  // namespace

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
             self.Grenade(host, actor, s, As<GrenadeExplodeNetworkSignal>(s)->SourceId, std::nullopt);
         }},
        {typeid(GrenadeHitNetworkSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
             const auto hits = As<GrenadeHitNetworkSignal>(s);
             self.Grenade(host, actor, s, hits->sourceId, hits->HitData ? hits->HitData->size() : 0);
         }},
        {typeid(ForceEndGameSignal),
         [](Self& self, Host& host, std::int32_t actor, ActorState&, const Signal& s) {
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

void MatchHostPlugin::Handle(room::IRoomPluginHost& host, std::int32_t actor, ActorState& state,
                             const std::shared_ptr<INetworkSignal>& signal) {
    const SignalHandlers& handlers = Handlers();
    if (auto it = handlers.find(std::type_index(typeid(*signal))); it != handlers.end())
        return it->second(*this, host, actor, state, signal);
    auto* object = dynamic_cast<const rt::Object*>(signal.get());
    ConsoleLog::Log("Match host: " + (object ? object->GetType().FullName() : std::string("a signal")) +
                    " from actor " + std::to_string(actor) + " is not handled");
}

void MatchHostPlugin::Acknowledge(ActorState& state, std::int32_t n) {
    if (n <= 0 || n > number_) return;
    state.acknowledgements.push_back(n);
    if (state.acknowledgements.size() > settings_.AcknowledgementsKept)
        state.acknowledgements.erase(state.acknowledgements.begin());
    if (!state.acknowledged || n > *state.acknowledged) {
        state.acknowledged = n;
        state.unacknowledged = 0;
    }
}

void MatchHostPlugin::SceneConfig(
    room::IRoomPluginHost& host, std::int32_t actor, std::uint8_t mode,
    const std::shared_ptr<matchnet::match::SpawnpointsSceneConfig>& spawnpoints) {
    if (actor != host.MasterClientId() || mode != match_->GameModeIndex) {
        Warn("Match host: scene config refused from actor " + std::to_string(actor));
        return;
    }
    // The master's scene reports the spawn groups; the map's stay when it reports none.
    if (spawnpoints && spawnpoints->Groups && !spawnpoints->Groups->empty()) {
        std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>> groups;
        for (const auto& g : *spawnpoints->Groups)
            if (g && g->PointsAmount > 0) groups.push_back(g);
        if (!groups.empty()) spawn_groups_ = std::move(groups);
    }
    scene_configs_received_ = true;
}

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
    if (enter && listed == reported.end()) reported.push_back(point->Id);
    if (!enter && listed != reported.end()) reported.erase(listed);
    // The population comes from the positions where there are any; then the report only shows
    // whether client and host agree.
    if (unit->position && Inside(*point, *unit->position) != enter)
        ConsoleLog::LogWarning("Match host: ignored " + std::string(what) + " of unit " +
                               std::to_string(cp.UnitId->Id) + " on point " +
                               std::to_string(cp.ControlPointId) + ": its position says otherwise");
}

void MatchHostPlugin::ChooseWeapon(room::IRoomPluginHost& host, std::int32_t actor,
                                   const std::shared_ptr<SelectWeaponNetworkSignal>& select) {
    Unit* unit = Controlled(host, actor, select->UnitId, "a weapon choice");
    if (!unit) return;
    if (auto why = weapon_choices_.Check(*select); !why.empty())
        return Refuse(actor,
                      "a weapon choice of unit " + std::to_string(select->UnitId->Id) + " naming " + why);
    // Every client applies the choice when it comes back, its sender too.
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(select), 0, true);
    damage_->Chose(
        select->UnitId->Id, select->EquipmentId,
        weapon_choices_.GunItem(select->UnitId->Id, select->EquipmentId, select->SelectedWeaponId));
    auto e = std::make_shared<EquipmentSnapshotData>();
    e->Id = std::make_shared<IdIntData>(select->UnitId->Id);
    e->CurrentEquipmentId = select->EquipmentId;
    e->CurrentWeaponId = select->SelectedWeaponId;
    e->PreviousWeaponId = select->PreviousWeaponId;
    unit->equipment = std::move(e);
}

void MatchHostPlugin::Attack(room::IRoomPluginHost& host, std::int32_t actor,
                             const std::shared_ptr<AttackNetworkSignal>& attack, bool shot) {
    const AttackRelay::Match attacks{[&](const std::shared_ptr<IdIntData>& id, const char* what) {
                                         return Controlled(host, actor, id, what) != nullptr;
                                     },
                                     [&](std::int32_t unit) { return damage_ ? damage_->MostRays(unit) : 1; },
                                     [&](const std::string& what) { Refuse(actor, what); }};
    AttackRelay::Relay(host, actor, attack, shot, attacks);
}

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
    if (!unit || ended_) return;
    // The developer's switch holds until the next spawn: it ends any running protection.
    immortal_until_.erase(immortal.IdIntData->Id);
    damage_->SetImmortal(immortal.IdIntData->Id, immortal.Immortal);
}

void MatchHostPlugin::ChangeLength(std::int32_t actor, std::int32_t seconds) {
    // Beyond this the length in milliseconds would not fit the clock.
    if (seconds <= 0 || seconds > std::numeric_limits<std::int32_t>::max() / 1000)
        return Refuse(actor, "a game length of " + std::to_string(seconds) + " s");
    duration_ms_ = seconds * 1000;
    play_forever_ = false;
}

// The unit of that id if the actor controls it: the unit's user, or the master for a bot.
MatchHostPlugin::Unit* MatchHostPlugin::Controlled(room::IRoomPluginHost& host, std::int32_t actor,
                                                   const std::shared_ptr<IdIntData>& id, const char* what) {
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
    const bool controls = unit.bot ? actor == host.MasterClientId() : actor == unit.owner;
    if (!controls) {
        Refuse(actor, std::string(what) + " of unit " + std::to_string(id->Id) + " of another client");
        return nullptr;
    }
    return &unit;
}

void MatchHostPlugin::Spawn(room::IRoomPluginHost& host, std::int32_t actor, const ActorState& state,
                            const ClientsSpawnRequestSignal& request) {
    if (ended_) return Refuse(actor, "a spawn after the end of the match");
    if (!facts_ready_) return Refuse(actor, "a spawn before the host knows the units' items");
    if (!request.UnitId) return Refuse(actor, "a spawn request without a unit");
    const std::int32_t id = request.UnitId->Id;
    const std::string of = "a spawn of unit " + std::to_string(id);
    if (id < 0) return Refuse(actor, of);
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
    const bool allowed = bot ? actor == host.MasterClientId() : clientIndex == state.client;
    if (!allowed) return Refuse(actor, of + " of another client");
    if (request.IsBot != bot) return Refuse(actor, of + " with the wrong driver");
    if (units_.contains(id)) {
        // The one spawn of a unit that is there already: coming back after its death.
        if (!damage_->Revive(id)) return Refuse(actor, of + ", which is spawned already");
        units_[id].reported.clear();
        // The revival cleared its killer: the next snapshot goes whole to those who knew it.
        reference_cleared_ = number_ + 1;
        return Protect(host, id);
    }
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
    unit.point = next % (*group)->PointsAmount;
    next = unit.point + 1;
    units_.emplace(id, std::move(unit));
    // The unit's items and health come from the host's trusted facts, never from the match data.
    const auto data = facts_->UnitOf(clientIndex);
    std::shared_ptr<Inventory> inventory;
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
    Protect(host, id);
}

void MatchHostPlugin::Protect(room::IRoomPluginHost& host, std::int32_t id) {
    if (settings_.ImmortalityTimeMs <= 0 || !damage_->SetImmortal(id, true)) return;
    immortal_until_[id] = After(Now(host), settings_.ImmortalityTimeMs);
    auto it = units_.find(id);
    // The countdown is the local player's: a bot's would show on its master's screen.
    if (it == units_.end() || it->second.bot) return;
    auto start = std::make_shared<ImmortalityTimerStartSignal>(settings_.ImmortalityTimeMs);
    host.RaiseEvent({it->second.owner}, kServerEventCode, NetworkMessageCodec::Encode(start), 0, true);
}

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
    if (!velocity || !position || !std::isfinite(position->x) || !std::isfinite(position->y) ||
        !std::isfinite(position->z))
        return Refuse(sender, "a stream of view " + std::to_string(view) + " without a position");
    unit.position = matchnet::match::MapPoint{position->x, position->y, position->z};
}

void MatchHostPlugin::OnTick(room::IRoomPluginHost& host) {
    if (Failed() || !match_) return;
    const std::int32_t now = Now(host);
    log_now_ = now;
    const bool wasAnnounced = announced_;
    if (!facts_ready_) facts_ready_ = facts_->Ready(now);
    Advance(host, now);
    FollowReports(host);
    // The end leaves at once, not at the next snapshot's turn.
    const bool due = !last_emit_ || Reached(now, After(*last_emit_, settings_.SnapshotIntervalMs));
    if (!due && wasAnnounced == announced_) return;
    last_emit_ = now;
    Emit(host);
}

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
    for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i] && clients[i]->DriverType == DriverType::User &&
            !reported_.contains(static_cast<std::int32_t>(i)))
            users.push_back(static_cast<std::int32_t>(i));
    if (!Report(host, users, true)) Announce(host);
}

void MatchHostPlugin::Announce(room::IRoomPluginHost& host) {
    if (announced_ || !outcome_) return;
    announced_ = true;
    auto end = std::make_shared<GameEndSignal>(outcome_->WinTeam, outcome_->GameEndReason);
    host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(end), 0, true);
}

void MatchHostPlugin::Advance(room::IRoomPluginHost& host, std::int32_t now) {
    if (!ended_) ExpireProtection(now);
    // Nobody plays before the host knows what each unit carries.
    if (!clients_loaded_ && facts_ready_) {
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
            start_ = After(now, spawn_->SpawnTimeoutMs);
        }
    }
    if (clients_loaded_ && !started_ && Reached(now, *start_)) started_ = true;
    if (!started_ || ended_) return;
    if (capture_ && !point_runs_.empty()) {
        const std::int32_t tick = capture_->TickMs > 0 ? capture_->TickMs : 1000;
        if (!last_capture_tick_) last_capture_tick_ = *start_;
        // A stalled clock catches up, but never by more than a bounded number of ticks.
        for (int i = 0; i < 64 && !ended_ && Reached(now, After(*last_capture_tick_, tick)); ++i) {
            last_capture_tick_ = After(*last_capture_tick_, tick);
            CaptureTick(host);
        }
        if (ended_) return;
    }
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

bool MatchHostPlugin::OnPoint(std::int32_t id, const Unit& unit,
                              const matchnet::match::MapControlPoint& point) const {
    // The dead hold no point, wherever they fell.
    const auto* health = damage_ ? damage_->Health(id) : nullptr;
    if (health && health->Dead) return false;
    if (unit.position) return Inside(point, *unit.position);
    return std::find(unit.reported.begin(), unit.reported.end(), point.Id) != unit.reported.end();
}

std::optional<matchnet::match::MapPoint> MatchHostPlugin::StandsAt(const Unit& unit) const {
    if (unit.position) return unit.position;
    const auto group = static_cast<size_t>(unit.group);
    if (group >= map_.SpawnGroups.size()) return std::nullopt;
    const auto& points = map_.SpawnGroups[group].Points;
    const auto point = static_cast<size_t>(unit.point);
    if (point >= points.size()) return std::nullopt;
    return points[point];
}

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
        run.changed = population != run.population;
        run.population = std::move(population);
        if (!run.population.empty()) run.cooled = 0;
        // Two teams on a point hold it as it is.
        if (teams.size() > 1) continue;
        const std::optional<std::uint8_t> team =
            teams.empty() ? std::nullopt : std::optional<std::uint8_t>(teams.begin()->first);
        const float rate = team ? CaptureRate(teams.begin()->second) : 0.0f;
        const bool coolable = run.cooled < capture_->CoolDawnPointsMax;
        auto step = [&](float amount) {
            run.cooled += static_cast<std::int32_t>(amount);
            return amount;
        };
        if (std::dynamic_pointer_cast<NeutralStateDescriptor>(run.state)) {
            if (team) {
                run.capture = std::min(rate, full);
                run.state = std::make_shared<OwnedByTeamStateDescriptor>(*team);
            }
        } else if (auto capturing = std::dynamic_pointer_cast<OwnedByTeamStateDescriptor>(run.state)) {
            if (team == capturing->OwnerTeamId) {
                run.capture = std::min(run.capture + rate, full);
            } else if (team) {
                run.capture -= rate;
            } else if (coolable) {
                run.capture -=
                    step(std::min(cool, static_cast<float>(capture_->CoolDawnPointsMax - run.cooled)));
            }
        } else if (auto captured = std::dynamic_pointer_cast<CapturedByTeamStateDescriptor>(run.state)) {
            if (team && *team != captured->CapturedTeamId) {
                run.capture = std::max(full - rate, 0.0f);
                run.state = std::make_shared<AttackedByTeamStateDescriptor>(captured->CapturedTeamId, *team);
            }
        } else if (auto attacked = std::dynamic_pointer_cast<AttackedByTeamStateDescriptor>(run.state)) {
            if (team == attacked->CapturedTeamId) {
                run.capture = std::min(run.capture + rate, full);
            } else if (team) {
                run.capture -= rate;
                if (*team != attacked->AttackedTeamId)
                    run.state =
                        std::make_shared<AttackedByTeamStateDescriptor>(attacked->CapturedTeamId, *team);
            } else if (coolable) {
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
    }
    // A captured point scores for its team while it holds, attacked or not.
    for (const PointRun& run : point_runs_) {
        std::optional<std::uint8_t> holder;
        if (auto c = std::dynamic_pointer_cast<CapturedByTeamStateDescriptor>(run.state))
            holder = c->CapturedTeamId;
        if (auto a = std::dynamic_pointer_cast<AttackedByTeamStateDescriptor>(run.state))
            holder = a->CapturedTeamId;
        if (holder) team_points_[*holder] += capture_->TeamPointsAwardPerTick;
    }
    EndOnPoints(host);
}

// The first team at the mode's points wins; the most points if two reach them at once.
void MatchHostPlugin::EndOnPoints(room::IRoomPluginHost& host) {
    if (ended_ || !points_ || points_->MaxPointsAmount <= 0) return;
    std::optional<std::int32_t> winner;
    for (const auto& [team, points] : team_points_)
        if (points >= points_->MaxPointsAmount && (!winner || points > team_points_[*winner])) winner = team;
    if (winner) End(host, EndGame(GameEndReason::PointsWin, *winner));
}

// Out of time: the team with the most points wins; a tie is a draw.
EndGame MatchHostPlugin::Result() const {
    std::optional<std::int32_t> winner;
    std::int32_t best = 0;
    bool tie = true;
    for (const auto& [team, points] : team_points_) {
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

// The room's view ids come in blocks of this many per actor.
constexpr std::int32_t kViewsPerActor = 1000;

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
        if (outcome_ && announced_) s.GameStateSnapshot->EndGame = *outcome_;
        s.TimeSnapshot = std::make_shared<TimeSnapshot>();
        s.TimeSnapshot->GameStartTimestamp = start_;
        s.SpawnableSnapshots = std::vector<std::shared_ptr<SpawnableDataSnapshot>>();
        s.EquipmentSnapshot = std::vector<std::shared_ptr<EquipmentSnapshotData>>();
        s.DamageableSnapshots = std::vector<std::shared_ptr<DamageableDataSnapshot>>();
        s.StatisticsSnapshot = std::vector<std::shared_ptr<StatisticsDataSnapshot>>();
        s.ConsumableSnapshot = consumables_.Snapshot();
        s.EventSnapshot = events_;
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
            std::int32_t owner = bot ? master : 0;
            if (!bot)
                for (const auto& [actor, state] : actors_)
                    if (state.user && state.client == static_cast<std::int32_t>(i)) owner = actor;
            if (owner <= 0) continue;
            const auto count = clients[i]->UnitDatas ? clients[i]->UnitDatas->size() : 0;
            for (size_t u = 0; u < count; ++u) {
                const auto id =
                    static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient +
                    static_cast<std::int32_t>(u);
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

void MatchHostPlugin::Emit(room::IRoomPluginHost& host) {
    auto full = Build(host.MasterClientId());
    ++number_;
    history_[number_] = full;
    while (history_.size() > settings_.History) history_.erase(history_.begin());
    std::optional<SnapshotFault> fault;
    if (auto it = faults_.find(number_); it != faults_.end()) fault = it->second;

    std::vector<Held> held;
    for (const auto& info : host.Actors()) {
        if (info.IsInactive) continue;
        ActorState* state = Bind(host, info.ActorNumber);
        if (!state) continue;
        const bool whole = !state->acknowledged ||
                           state->unacknowledged >= settings_.WholeAfterUnacknowledged ||
                           !history_.contains(*state->acknowledged) ||
                           *state->acknowledged < reference_cleared_ || fault == SnapshotFault::LateWhole;
        auto bytes =
            whole ? Encode(full, number_, std::nullopt)
                  : Encode(Diff(*history_.at(*state->acknowledged), *full), number_, state->acknowledged);
        ++state->unacknowledged;
        const std::vector<std::int32_t> target{info.ActorNumber};
        if (fault == SnapshotFault::Drop) continue;
        if (fault == SnapshotFault::Reorder || fault == SnapshotFault::LateWhole) {
            held.push_back({target, std::move(bytes)});
            continue;
        }
        if (fault == SnapshotFault::Corrupt) bytes.resize(bytes.size() / 2);
        host.RaiseEvent(target, kServerEventCode, bytes, 0, true);
        if (fault == SnapshotFault::Duplicate) host.RaiseEvent(target, kServerEventCode, bytes, 0, true);
    }
    for (const Held& h : held_) host.RaiseEvent(h.targets, kServerEventCode, h.bytes, 0, true);
    held_ = std::move(held);
}

void MatchHostPlugin::Damage(room::IRoomPluginHost& host, std::int32_t actor,
                             const ApplyDamageSignal& signal) {
    if (ended_) return Refuse(actor, "damage after the end of the match");
    const std::int32_t master = host.MasterClientId();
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
    if (signal.DamageDatas)
        for (const auto& record : *signal.DamageDatas) {
            const bool refused = std::find(damage_outcome_.Refused.begin(), damage_outcome_.Refused.end(),
                                           record) != damage_outcome_.Refused.end();
            if (record && record->Receiver && !refused && record->Receiver->Id != author)
                attackers_[record->Receiver->Id].insert(author);
        }
    const std::optional<std::int32_t> weapon =
        signal.EquipmentIdData ? std::optional<std::int32_t>(signal.EquipmentIdData->Id) : std::nullopt;
    for (std::int32_t killed : damage_outcome_.Killed) {
        ++statistics_[killed].deaths;
        auto it = units_.find(author);
        // A death by one's own hand, or by no known unit, is the victim's own event.
        const bool byAnother = it != units_.end() && killed != it->first;
        auto victim = units_.find(killed);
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
    }
    if (match_->GameModeIndex == matchnet::match::GameModeIds::TeamDeathmatch) EndOnPoints(host);
    if (damage_outcome_.Refused.empty()) return;
    auto refused = std::make_shared<RefuseDamageSignal>(signal.DamageAuthor, signal.DamageSource,
                                                        signal.EquipmentIdData, damage_outcome_.Refused);
    host.RaiseEvent({actor}, kServerEventCode, NetworkMessageCodec::Encode(refused), 0, true);
    Refuse(actor, std::to_string(damage_outcome_.Refused.size()) + " damage record(s) (" +
                      damage_outcome_.Reason + ")");
}

const DamageableHealthState* MatchHostPlugin::Health(std::int32_t unit) const {
    return damage_ && units_.contains(unit) ? damage_->Health(unit) : nullptr;
}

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
    next_event_ = (next_event_ + 1) % kEventSlots;
}

const MatchHostPlugin::UnitStatistics& MatchHostPlugin::StatisticsOf(std::int32_t unit) const {
    static const UnitStatistics none;
    auto it = statistics_.find(unit);
    return it == statistics_.end() ? none : it->second;
}

std::int32_t MatchHostPlugin::TeamKills(std::int32_t team) const {
    auto it = team_kills_.find(team);
    return it == team_kills_.end() ? 0 : it->second;
}

void RegisterMatchHost(room::RoomServer& server, const std::string& contentDir, const MatchItems& items,
                       std::shared_ptr<link::PeerLinkClient> backend,
                       std::optional<link::PeerVerifyKey> matchmakerKey,
                       std::function<void(MatchHostPlugin&)> made) {
    MatchHostSettings settings;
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
    settings.Backend = std::move(backend);
    settings.MatchmakerKey = std::move(matchmakerKey);
    server.RegisterPlugin(MatchHostPlugin::Descriptor, [settings, made] {
        auto plugin = std::make_unique<MatchHostPlugin>(settings);
        if (made) made(*plugin);
        return plugin;
    });
}

std::shared_ptr<ISnapshot> MatchHostPlugin::Snapshot(std::int32_t number) const {
    auto it = history_.find(number);
    return it == history_.end() ? nullptr : it->second;
}

std::optional<std::int32_t> MatchHostPlugin::LastAcknowledged(std::int32_t actor) const {
    auto it = actors_.find(actor);
    return it == actors_.end() ? std::nullopt : it->second.acknowledged;
}

std::vector<std::int32_t> MatchHostPlugin::Acknowledged(std::int32_t actor) const {
    auto it = actors_.find(actor);
    return it == actors_.end() ? std::vector<std::int32_t>{} : it->second.acknowledgements;
}

}  // namespace fox::peers::matchhost
