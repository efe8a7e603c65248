#include "peers/room/match/MatchHostPlugin.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {

using namespace protocol;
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

std::int32_t Wrapped(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
// Whether the clock has reached `moment`, across the wrap.
bool Reached(std::int32_t now, std::int32_t moment) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(moment)) >=
           0;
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

void MatchHostPlugin::Fail(std::string reason) {
    fail_reason_ = std::move(reason);
    ConsoleLog::LogError("Match host: the room cannot run its match: " + fail_reason_);
}

std::int32_t MatchHostPlugin::Now(room::IRoomPluginHost& host) const {
    return settings_.Clock ? settings_.Clock() : host.ServerTime();
}

void MatchHostPlugin::OnCreated(room::IRoomPluginHost& host) {
    created_ = Now(host);
    std::string error;
    const auto& properties = host.Properties();
    match_ = ReadProperty<match::MatchData>(properties, match::MatchData::ConfigKey, error);
    if (match_) time_ = ReadProperty<match::TimeConfig>(properties, match::TimeConfig::ConfigKey, error);
    if (time_) spawn_ = ReadProperty<match::SpawnConfig>(properties, match::SpawnConfig::ConfigKey, error);
    if (!spawn_) return Fail(error);
    const std::uint8_t mode = match_->GameModeIndex;
    if (mode != match::GameModeIds::TeamDeathmatch && mode != match::GameModeIds::PointCapture)
        return Fail("game mode " + std::to_string(mode) + " has no snapshots");
    if (match_->ClientsData) {
        for (const auto& client : *match_->ClientsData)
            if (client && client->TeamIndex != 255) team_points_.emplace(client->TeamIndex, 0);
    }
    if (!settings_.MapsDir.empty()) {
        try {
            map_ = match::MapLayout::Read(settings_.MapsDir, match::MapLayout::SceneForMode(mode));
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
    }
    for (size_t i = 0; i < map_.ControlPoints.size(); ++i)
        point_states_.push_back(std::make_shared<NeutralStateDescriptor>());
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
    ActorState* state = Bind(host, sender);
    if (!state) {
        ConsoleLog::LogWarning("Match host: actor " + std::to_string(sender) + " is no client of the match");
        return;
    }
    std::shared_ptr<INetworkSignal> signal;
    try {
        signal = NetworkMessageCodec::Decode(content);
    } catch (const std::exception& e) {
        ConsoleLog::LogWarning("Match host: unreadable signal from actor " + std::to_string(sender) + ": " +
                               e.what());
        return;
    }
    if (signal) Handle(host, sender, *state, signal);
}

void MatchHostPlugin::Handle(room::IRoomPluginHost& host, std::int32_t actor, ActorState& state,
                             const std::shared_ptr<INetworkSignal>& signal) {
    if (std::dynamic_pointer_cast<ClientLoadedSignal>(signal)) {
        state.loaded = true;
        return;
    }
    if (auto ack = std::dynamic_pointer_cast<SnapshotReceivedSignal>(signal)) {
        const std::int32_t n = ack->SnapshotId;
        if (n <= 0 || n > number_) return;
        state.acknowledgements.push_back(n);
        if (!state.acknowledged || n > *state.acknowledged) {
            state.acknowledged = n;
            state.unacknowledged = 0;
        }
        return;
    }
    const bool tdm = std::dynamic_pointer_cast<TeamDeathMatchSceneConfigLoadedSignal>(signal) != nullptr;
    const bool pc = std::dynamic_pointer_cast<PointCaptureSceneConfigLoadedSignal>(signal) != nullptr;
    if (tdm || pc) {
        const std::uint8_t mode = tdm ? match::GameModeIds::TeamDeathmatch : match::GameModeIds::PointCapture;
        if (actor != host.MasterClientId() || mode != match_->GameModeIndex) {
            ConsoleLog::LogWarning("Match host: scene config refused from actor " + std::to_string(actor));
            return;
        }
        scene_configs_received_ = true;
    }
}

void MatchHostPlugin::AddTeamPoints(std::int32_t team, std::int32_t points) {
    team_points_[team] += points;
}

void MatchHostPlugin::OnTick(room::IRoomPluginHost& host) {
    if (Failed() || !match_) return;
    const std::int32_t now = Now(host);
    const bool wasEnded = ended_;
    Advance(host, now);
    // The end leaves at once, not at the next snapshot's turn.
    const bool due = !last_emit_ || Reached(now, Wrapped(*last_emit_, settings_.SnapshotIntervalMs));
    if (!due && wasEnded == ended_) return;
    last_emit_ = now;
    Emit(host);
}

void MatchHostPlugin::Advance(room::IRoomPluginHost& host, std::int32_t now) {
    if (!clients_loaded_) {
        bool all = true;
        const auto& clients = *match_->ClientsData;
        for (size_t i = 0; i < clients.size(); ++i) {
            if (!clients[i] || clients[i]->DriverType != DriverType::User) continue;
            const auto index = static_cast<std::int32_t>(i);
            all = all && std::any_of(actors_.begin(), actors_.end(), [&](const auto& a) {
                      return a.second.client == index && a.second.loaded;
                  });
        }
        if (all || Reached(now, Wrapped(created_, settings_.LoadingLimitMs))) {
            clients_loaded_ = true;
            start_ = Wrapped(now, spawn_->SpawnTimeoutMs);
        }
    }
    if (clients_loaded_ && !started_ && Reached(now, *start_)) started_ = true;
    if (started_ && !ended_ && Reached(now, Wrapped(*start_, time_->GameDurationInSeconds * 1000))) {
        ended_ = true;
        const EndGame result = Result();
        auto end = std::make_shared<GameEndSignal>(result.WinTeam, result.GameEndReason);
        host.RaiseEvent({}, kServerEventCode, NetworkMessageCodec::Encode(end), 0, true);
    }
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

std::shared_ptr<ISnapshot> MatchHostPlugin::Build() const {
    auto fill = [this](ModeSnapshotLists& s) {
        s.TeamPointsSnapshots = std::vector<std::shared_ptr<TeamPointsSnapshot>>();
        for (const auto& [team, points] : team_points_) {
            auto t = std::make_shared<TeamPointsSnapshot>();
            t->Id = team;
            t->Points = points;
            t->Kills = 0;
            s.TeamPointsSnapshots->push_back(std::move(t));
        }
        s.GameStateSnapshot = std::make_shared<GameStateSnapshot>();
        s.GameStateSnapshot->ClientsLoaded = clients_loaded_;
        s.GameStateSnapshot->SceneConfigsReceived = scene_configs_received_;
        s.GameStateSnapshot->GameStarted = started_;
        if (ended_) s.GameStateSnapshot->EndGame = Result();
        s.TimeSnapshot = std::make_shared<TimeSnapshot>();
        s.TimeSnapshot->GameStartTimestamp = start_;
    };
    if (match_->GameModeIndex == match::GameModeIds::PointCapture) {
        auto s = std::make_shared<PointCaptureModeSnapshot>();
        fill(*s);
        s->ControlPoints = std::vector<std::shared_ptr<ControlPointSnapshot>>();
        for (size_t i = 0; i < map_.ControlPoints.size(); ++i) {
            auto p = std::make_shared<ControlPointSnapshot>();
            p->Id = map_.ControlPoints[i].Id;
            p->CurrentCapturePoints = 0.0f;
            p->ControlPointStateDescriptor = point_states_[i];
            p->ControlPointPopulation = std::vector<std::int32_t>();
            p->CPPopulationChanged = false;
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
    auto full = Build();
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
                           !history_.contains(*state->acknowledged) || fault == SnapshotFault::LateWhole;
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

void RegisterMatchHost(room::RoomServer& server, const std::string& contentDir) {
    MatchHostSettings settings;
    settings.MapsDir = contentDir + "/maps";
    server.RegisterPlugin(MatchHostPlugin::Descriptor,
                          [settings] { return std::make_unique<MatchHostPlugin>(settings); });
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
