/*
 * Drives the Photon room link from connecting to teardown. Connect prepares the client's settings
 * and runs a ConnectTask, whose completion starts the reconnect watch and calls the caller back.
 * Outgoing signals are handed to the SignalSenderTask; incoming room events pass OnEvent's checks,
 * are decoded by the codec and end on the signal bus. A failed join is retried on a timer, while
 * failures that end the attempt lead to the menu scene. Disconnect closes the link but keeps the
 * sender task, which Dispose stops.
 */
#include "match-network/connection/GameServerNetworkService.h"

#include <exception>
#include <limits>
#include <utility>

#include "core/di/ContainerHolder.h"
#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"
#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/ReconnectSignals.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/HealthSynchronizationConfig.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using core::ConsoleLog;

namespace {

using ConfigEncoder = std::vector<std::uint8_t> (*)(const std::shared_ptr<matchnet::match::IConfig>&);

// Written as its own type, not as the config union: the match server reads each key as one record.
template <class T>
std::vector<std::uint8_t> EncodeConfig(const std::shared_ptr<matchnet::match::IConfig>& config) {
    // The cast gives null when the config is not a T; FindConfigEncoder picks T from the run-time
    // type, so the two agree.
    return platform::LZ4MessagePackSerializer::Serialize(std::dynamic_pointer_cast<T>(config));
}

// Looks the encoder up by exact run-time type: a class derived from a listed config is not found
// and gives nullptr, which CallDynamicMethod reports.
ConfigEncoder FindConfigEncoder(const rt::Type& type) {
    // Built once, on the first call. The keys are addresses of type descriptors, so a lookup
    // compares identity, not names.
    static const rt::Dictionary<const rt::Type*, ConfigEncoder> encoders{
        {&rt::TypeOf<matchnet::match::AIConfig>(), &EncodeConfig<matchnet::match::AIConfig>},
        {&rt::TypeOf<matchnet::match::AchievementProcessorsConfigsLibrary>(),
         &EncodeConfig<matchnet::match::AchievementProcessorsConfigsLibrary>},
        {&rt::TypeOf<matchnet::match::TenderConfig>(), &EncodeConfig<matchnet::match::TenderConfig>},
        {&rt::TypeOf<matchnet::match::ControlPointsConfig>(),
         &EncodeConfig<matchnet::match::ControlPointsConfig>},
        {&rt::TypeOf<matchnet::match::HealthSynchronizationConfig>(),
         &EncodeConfig<matchnet::match::HealthSynchronizationConfig>},
        {&rt::TypeOf<matchnet::match::ItemConfig>(), &EncodeConfig<matchnet::match::ItemConfig>},
        {&rt::TypeOf<matchnet::match::MatchData>(), &EncodeConfig<matchnet::match::MatchData>},
        {&rt::TypeOf<matchnet::match::PointsConfigAllMods>(),
         &EncodeConfig<matchnet::match::PointsConfigAllMods>},
        {&rt::TypeOf<matchnet::match::PointsValuesConfig>(),
         &EncodeConfig<matchnet::match::PointsValuesConfig>},
        {&rt::TypeOf<matchnet::match::SpawnConfig>(), &EncodeConfig<matchnet::match::SpawnConfig>},
        {&rt::TypeOf<matchnet::match::TimeConfig>(), &EncodeConfig<matchnet::match::TimeConfig>},
    };
    const auto found = encoders.find(&type);
    return found == encoders.end() ? nullptr : found->second;
}

}  // namespace

GameServerNetworkService::GameServerNetworkService() = default;

// The delayed join and the rejoin routine hold a raw pointer to this object, so they must be
// stopped before it goes away.
GameServerNetworkService::~GameServerNetworkService() {
    StopRoutines();
}

void GameServerNetworkService::Initialize() {
    // With DebugMode off, SetupSettings leaves lag simulation disabled even when
    // EnableLagSimulation is set, unless something turns DebugMode on again before Connect.
    if (_ConnectionSettings) _ConnectionSettings->DebugMode = false;
}

// Drops the client's current connection first, then subscribes, writes the settings and starts the
// task. The callback runs only when the task succeeds; a failure goes to the menu instead. Throws
// std::logic_error when no room client was injected.
void GameServerNetworkService::Connect(const std::string& userId, Action callback, bool autoReconnect) {
    if (!_RoomClient) throw std::logic_error("GameServerNetworkService needs an IRoomClient");
    _RoomClient->Disconnect();
    ConsoleLog::Log("<b><color=blue>Connect to photon</color></b>");
    // Every room event arrives here while the subscription lives; Disconnect ends it, and the next
    // Connect makes a new one.
    onEvent_ = _RoomClient->OnEvent.Subscribe(
        [this](const platform::room::RoomEvent& e) { OnEvent(e.Code, e.Content, e.Sender); });
    // The task's completion reads this field when it runs, not a copy taken at the start, so the
    // callback stored last is the one called.
    _ConnectionCallback = std::move(callback);
    // Must come before the task starts, so that the connection is opened with these settings and
    // authentication values.
    SetupSettings(userId);
    if (_ConnectTask) {
        ConsoleLog::LogError("connection already pending");
        return;
    }
    _ConnectTask = std::make_shared<ConnectTask>(
        [this, autoReconnect] {
            _ConnectTask = nullptr;
            // The watch starts before the callback, so it already covers whatever room the
            // callback creates or joins.
            if (autoReconnect) EnableReconnect();
            if (_ConnectionCallback) _ConnectionCallback();
            // A completed connection gives the joins that follow a full set of retries.
            _ReconnectCount = 0;
        },
        [this] {
            // The task ends here; a later Connect may start a new one.
            std::shared_ptr<ConnectTask> ended = std::move(_ConnectTask);
            ReturnToMenuWithError();
        });
    // The task is made by hand, not by the container, so its dependencies are filled in here and
    // must be there before Start.
    core::ContainerHolder::Container()->BuildUp(_ConnectTask);
    // The completion may clear the field while Start runs; the local keeps the task alive.
    std::shared_ptr<ConnectTask> task = _ConnectTask;
    task->Start();
    // The sender outlives Disconnect, so a second Connect keeps using the first one instead of
    // running two side by side.
    if (!_signalSenderTask) {
        _signalSenderTask = std::make_shared<SignalSenderTask>();
        core::ContainerHolder::Container()->BuildUp(_signalSenderTask);
        _signalSenderTask->Start();
    }
    // Subscribed once for the same reason: a second subscription would send each developer signal
    // twice.
    if (_SignalBus && !devSignal_) {
        devSignal_ = _SignalBus->SubscribeScoped<DevSendNetworkSignal>(
            [this](const DevSendNetworkSignal& s) {
                // Sent reliably and also fired locally. The type serves only the warning text, so
                // a null signal can pass as plain Object here.
                SendNetworkSignals(true, true, {s.SignalForSend},
                                   s.SignalForSend ? s.SignalForSend->GetType() : rt::TypeOf<rt::Object>());
            },
            this);
    }
}

// Fills the client's settings and identity from the injected connection settings. It must run
// after SetSession, because the session is read here and a later change waits for the next
// Connect.
void GameServerNetworkService::SetupSettings(const std::string& userId) {
    platform::room::PeerSettings& s = _RoomClient->Settings();
    s.ChannelCount = platform::room::kMaxRoomChannels;
    s.AutoJoinLobby = false;
    s.AutoCleanUpPlayerObjects = false;
    s.AutomaticallySyncScene = false;
    s.SendRate = 10;
    s.SerializationRate = 10;
    s.BackgroundTimeoutSeconds = 10.0f;
    _RoomClient->AuthValues() =
        platform::room::AuthenticationValues{core::GuidExtensions::ToShortGuid(userId), session_};
    // Both switches are needed: EnableLagSimulation on with DebugMode off gives false. Missing
    // connection settings also give false.
    const bool simulate =
        _ConnectionSettings && _ConnectionSettings->DebugMode && _ConnectionSettings->EnableLagSimulation;
    s.NetworkSimulationEnabled = simulate;
    // Without simulation the lag and loss fields keep their earlier values, so the log lines below
    // may show numbers that are not in effect.
    if (simulate) {
        s.IncomingLagMs = _ConnectionSettings->IncomingLag;
        s.OutgoingLossPercentage = _ConnectionSettings->OutgoingLossPercentage;
    }
    ConsoleLog::Log(rt::Format("MTU: {0}", _RoomClient->MaximumTransferUnit()));
    ConsoleLog::Log(rt::Format("Network simulation: {0}", s.NetworkSimulationEnabled));
    ConsoleLog::Log(rt::Format("Incoming lag: {0}", s.IncomingLagMs));
    ConsoleLog::Log(rt::Format("Outgoing loss: {0}", s.OutgoingLossPercentage));
}

// Starts the one reconnect watch of this link. A second call while a task is held only logs an
// error and keeps the first; Disconnect clears the field so that the next connection can have its
// own.
void GameServerNetworkService::EnableReconnect() {
    if (_ReconnectTask) {
        ConsoleLog::LogError("auto reconnect already in progress");
        return;
    }
    // The callbacks go in by position: reconnect completed, reconnect started, and the one that
    // ends in the menu. Swapping the first two would compile and send the wrong signals.
    _ReconnectTask = std::make_shared<ReconnectTask>(
        [this] {
            ConsoleLog::Log("reconnect complete");
            if (_SignalBus) _SignalBus->FireSignal(ReconnectCompleteSignal{});
        },
        [this] {
            ConsoleLog::Log("auto reconnect started");
            if (_SignalBus) _SignalBus->FireSignal(ReconnectStartedSignal{});
        },
        [this] { ReturnToMenuWithError(); });
    core::ContainerHolder::Container()->BuildUp(_ReconnectTask);
    _ReconnectTask->StartReconnectionCheck();
}

// Joins plug-in name, game name and version with colons, so version 1.2 gives a text ending in
// ":1.2". Platforms other than Android take the iOS version; without connection settings the text
// ends in the second colon.
std::string GameServerNetworkService::PluginDescriptor() const {
    const bool android = engine::Application::Current().platform() == engine::RuntimePlatform::Android;
    std::string version;
    if (_ConnectionSettings)
        version = android ? _ConnectionSettings->PhotonNetworkVersionAndroid
                          : _ConnectionSettings->PhotonNetworkVersionIOS;
    return std::string(PluginName) + ":" + GameName + ":" + version;
}

platform::room::RoomOptions GameServerNetworkService::MakeRoomOptions(
    const platform::room::RoomProperties& properties) const {
    platform::room::RoomOptions o;
    o.IsVisible = true;
    o.IsOpen = true;
    // In Photon, 0 means no limit on players.
    o.MaxPlayers = 0;
    // The server clamps this to its own limit.
    o.PlayerTtl = std::numeric_limits<std::int32_t>::max();
    // Photon counts room lifetimes in milliseconds, so an empty room stays for 60 seconds and can
    // still be rejoined in that time.
    o.EmptyRoomTtl = 60000;
    // Events cached for a player stay in the room after that player leaves.
    o.CleanupCacheOnLeave = false;
    o.CustomRoomProperties = properties;
    o.Plugins = {PluginDescriptor()};
    o.PublishUserId = false;
    return o;
}

// Collects the room's properties by key. A config that is null or has no key or encoder is logged
// and left out, and the rest still go in.
platform::room::RoomProperties GameServerNetworkService::CreateRoomProperties(
    const std::shared_ptr<matchnet::match::MatchData>& matchData) {
    ConsoleLog::Log("<b><color=yellow>Create room properties.</color></b>");
    platform::room::RoomProperties properties;
    auto add = [&](const std::shared_ptr<matchnet::match::IConfig>& config) {
        // Assignment by key means a later config replaces an earlier one with the same key. The
        // match data is added first, so it would be the one replaced.
        if (auto pair = CallDynamicMethod(config)) properties[pair->first] = std::move(pair->second);
    };
    add(matchData);
    if (_ClientConfigsService)
        for (const std::shared_ptr<matchnet::match::IConfig>& config : _ClientConfigsService->Configs())
            add(config);
    return properties;
}

std::optional<std::pair<std::string, std::vector<std::uint8_t>>> GameServerNetworkService::CallDynamicMethod(
    const std::shared_ptr<matchnet::match::IConfig>& config) const {
    // IConfig is not itself the runtime's object type, so this casts across to reach GetType; a
    // null config gives null here too.
    const auto* object = dynamic_cast<const rt::Object*>(config.get());
    if (!object) {
        ConsoleLog::LogError("A null config cannot become a room property");
        return std::nullopt;
    }
    const rt::Type& type = object->GetType();
    const auto key = _ConfigsKeysMap.find(&type);
    const ConfigEncoder encode = FindConfigEncoder(type);
    // A new config type needs both a key in the map and a row in FindConfigEncoder; lacking
    // either, it is dropped with this error.
    if (key == _ConfigsKeysMap.end() || !encode) {
        ConsoleLog::LogError(rt::Format("Key not found for type {0}, add attribute {1} to your config class",
                                        type.FullName(), "ConfigKeyAttribute"));
        return std::nullopt;
    }
    return std::pair(key->second, encode(config));
}

// Subscribes before sending the request, so the answer cannot arrive unheard. The room client must
// be present, which Connect has checked.
void GameServerNetworkService::CreateRoom(const std::string& roomName,
                                          const platform::room::RoomProperties& properties, Action callback) {
    _LastJoinedRoomName = roomName;
    SubscribeToEvents(std::move(callback));
    _RoomClient->CreateRoom(roomName, MakeRoomOptions(properties));
}

// A retried join passes through here again. The flag stops it from subscribing twice, and the
// callback given first stays in place until a join succeeds.
void GameServerNetworkService::SubscribeToEvents(Action callback) {
    if (_SubscribedToRoomEvents || !_PhotonEventsProvider) return;
    joined_ = _PhotonEventsProvider->OnJoinedRoomEvent.Subscribe([this, callback = std::move(callback)] {
        // Resetting the subscription may destroy this lambda along with its captured callback, so
        // a local copy is what runs. The callback may then subscribe anew.
        Action run = callback;  // the handler ends itself before the callback runs
        joined_.Reset();
        if (run) run();
    });
    joinFailed_ = _PhotonEventsProvider->OnPhotonJoinRoomFailedEvent
                      .Subscribe<&GameServerNetworkService::PhotonJoinRoomFailed>(this);
    createFailed_ = _PhotonEventsProvider->OnPhotonCreateRoomFailedEvent
                        .Subscribe<&GameServerNetworkService::PhotonCreateRoomFailed>(this);
    _SubscribedToRoomEvents = true;
}

void GameServerNetworkService::UnsubscribeFromEvents() {
    joinFailed_.Reset();
    createFailed_.Reset();
}

// ForceDelay puts a three-second wait before the join. Without a coroutine executor the flag has
// no effect and the join goes out at once.
void GameServerNetworkService::JoinRoom(const std::string& roomName, Action callback) {
    if (ForceDelay && _CoroutineExecutor) {
        routines_.push_back(
            _CoroutineExecutor->StartCoroutine(DelayedJoin(3.0f, roomName, std::move(callback))));
        return;
    }
    DoJoinRoom(roomName, std::move(callback));
}

// Name and callback are taken by value because the routine resumes long after the caller's own
// variables may be gone.
engine::Coroutine GameServerNetworkService::DelayedJoin(float seconds, std::string roomName,
                                                        Action callback) {
    co_await engine::WaitForSeconds(seconds);
    DoJoinRoom(roomName, std::move(callback));
}

void GameServerNetworkService::DoJoinRoom(const std::string& roomName, Action callback) {
    ConsoleLog::Log("Try join to room <b>" + roomName + "</b>");
    _LastJoinedRoomName = roomName;
    // Copied here before the next line moves the callback away; the rejoin needs both this copy
    // and the room name.
    _RoomJoinCallback = callback;
    SubscribeToEvents(std::move(callback));
    _RoomClient->JoinRoom(roomName);
}

// Retries the last join after a pause, up to the limit, then gives up and returns to the menu.
// Code and message are not used.
void GameServerNetworkService::PhotonJoinRoomFailed(const std::string&, const std::string&) {
    ConsoleLog::LogError("PhotonJoinRoomFailed event");
    // With a limit of 10, failures that find the count at 0 to 9 each add one and schedule a
    // rejoin. The next finds 10 and ends in the menu, so a room gets one join and ten retries.
    if (_ReconnectCount >= MAX_RECONNECT_COUNT) {
        ReturnToMenuWithError();
        return;
    }
    ++_ReconnectCount;
    if (!_CoroutineExecutor) return;
    // Done routines are dropped so the list stays short.
    std::erase_if(routines_, [](const engine::CoroutineHandle& h) { return !h.running(); });
    // The rejoin waits, then joins as the first join did (not DelayedJoin's forced delay).
    routines_.push_back(_CoroutineExecutor->StartCoroutine(
        [](GameServerNetworkService* self, float seconds) -> engine::Coroutine {
            // The object and the delay are parameters, not captures: the lambda is destroyed at
            // the end of the statement, while parameters live on in the coroutine.
            co_await engine::WaitForSeconds(seconds);
            // Passes through JoinRoom, so with ForceDelay on a retry waits 1 second here and 3
            // more there.
            self->JoinRoom(self->_LastJoinedRoomName, self->_RoomJoinCallback);
        }(this, _RoomRejoinRateInSeconds)));
}

// Unlike a failed join, a failed creation is not retried.
void GameServerNetworkService::PhotonCreateRoomFailed(const std::string&, const std::string&) {
    ConsoleLog::LogError("PhotonCreateRoomFailed event");
    ReturnToMenuWithError();
}

// Reports the error and shows the loading screen before the scene change begins. Without a bus the
// menu is still loaded. The room client and the tasks are left as they are; closing them is
// Disconnect's work.
void GameServerNetworkService::ReturnToMenuWithError() {
    if (_SignalBus) {
        _SignalBus->FireSignalSafe(core::ConnectionErrorSignal{core::ErrorType::PhotonError});
        _SignalBus->FireSignal(core::ShowLoadingScreenSignal{});
    }
    if (_SceneManagerService) _SceneManagerService->LoadScene(core::SceneType::Menu);
}

void GameServerNetworkService::OnEvent(std::uint8_t eventCode, std::span<const std::uint8_t> content,
                                       std::int32_t senderId) {
    // The code is checked before the sender and both before decoding, so an event with code 11, or
    // one from another player, never reaches the codec through here.
    if (eventCode != kServerEventCode) {
        ConsoleLog::LogError(rt::Format("Discard event because of code is: {0}", eventCode));
        return;
    }
    // Only the server plug-in speaks with code 10; a client raising it would forge server state.
    if (senderId != platform::room::kServerActor) {
        ConsoleLog::LogError(
            rt::Format("Discard event of code {0} from actor {1}: not the server", eventCode, senderId));
        return;
    }
    OnNetworkMessageReceived(content);
}

// Decoding and firing have separate try blocks, so the log tells a malformed message from a
// failing subscriber. Either way the exception stops here and does not travel up into the room
// client's event dispatch.
void GameServerNetworkService::OnNetworkMessageReceived(std::span<const std::uint8_t> data) {
    if (!_MessageCodec || !_SignalBus) return;
    core::ObjectPtr signal;
    try {
        signal = _MessageCodec->Decode(data);
    } catch (const std::exception& e) {
        ConsoleLog::LogError(rt::Format("Cant decode network message: {0}", e.what()));
        return;
    }
    try {
        _SignalBus->FireDynamicSignal(signal);
    } catch (const std::exception& e) {
        // The codec gives null for an envelope without a signal, so the type name is read only
        // after a check.
        ConsoleLog::LogError(rt::Format("Network signal {0} failed in a subscriber: {1}",
                                        signal ? signal->GetType().Name() : std::string("null"), e.what()));
    }
}

// Passes the signals one by one, in order, to the sender task. There is none before the first
// Connect or after Dispose; then one warning is logged and the whole list is dropped. An empty
// list does nothing.
void GameServerNetworkService::SendNetworkSignals(bool reliable, bool localSendBack,
                                                  const std::vector<core::ObjectPtr>& data,
                                                  const rt::Type& type) {
    for (const core::ObjectPtr& signal : data) {
        if (!_signalSenderTask) {
            ConsoleLog::LogWarning(rt::Format(
                "Cant send signal of type {0}. Because of signal send task is null!", type.Name()));
            return;
        }
        _signalSenderTask->TrySend(SignalSendTaskData{reliable, localSendBack, signal});
    }
}

// Finished routines may still be in the list, so only running ones are stopped. Without an
// executor the handles are just forgotten.
void GameServerNetworkService::StopRoutines() {
    if (_CoroutineExecutor) {
        for (const engine::CoroutineHandle& h : routines_) {
            if (h.running()) _CoroutineExecutor->StopCoroutine(h);
        }
    }
    routines_.clear();
}

// Closes the link so that Connect can be called again. The sender task and the developer signal's
// subscription stay; Dispose ends those.
void GameServerNetworkService::Disconnect() {
    // Ended first, so events raised while the room is being left no longer reach OnEvent.
    onEvent_.Reset();
    if (_ReconnectTask) {
        // Stopped before the room is left, so that the deliberate disconnect below is not taken
        // for a lost link.
        _ReconnectTask->StopReconnectionCheck();
        _ReconnectTask->StopReconnection();
        // A kept task would go on answering for a link that is gone, and the next connection could
        // not start its own.
        _ReconnectTask = nullptr;
    }
    if (_ConnectTask) {
        _ConnectTask->Stop();
        // Connect refuses to start while this field is set, so it has to be cleared here.
        _ConnectTask = nullptr;
    }
    if (_RoomClient) {
        if (_RoomClient->InRoom()) _RoomClient->LeaveRoom(true);
        _RoomClient->Disconnect();
    }
    UnsubscribeFromEvents();
}

// Ends the background work but does not leave the room; that takes Disconnect.
void GameServerNetworkService::Dispose() {
    if (_ConnectTask) _ConnectTask->Dispose();
    if (_ReconnectTask) _ReconnectTask->Dispose();
    if (_signalSenderTask) {
        _signalSenderTask->Stop();
        // Later sends find null and end in the warning of SendNetworkSignals.
        _signalSenderTask = nullptr;
    }
    StopRoutines();
    devSignal_.Reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::GameServerNetworkService)
