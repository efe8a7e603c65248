/*
 * Holds the state of one match link: the injected services, the connect, reconnect and sender
 * tasks, and the subscriptions that feed it. The usual order is SetSession, Connect, then
 * CreateRoom or JoinRoom once the connection callback has run, with Disconnect and Dispose at the
 * end. The last room name, join callback and retry count are shared between the join methods and
 * the failure handler, which uses them to repeat a join.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/ConnectTask.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/connection/INetworkMessageCodec.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/connection/PhotonEventsProvider.h"
#include "match-network/connection/ReconnectTask.h"
#include "match-network/connection/SignalSenderTask.h"
#include "match-network/protocol/configs/ConfigsTypesMapBuilder.h"
#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "platform/room/IRoomClient.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// The phone's whole link to the match server in its room: connects, creates or joins the room, sends
// every outgoing signal as one room event and fires every received one on the bus.
class GameServerNetworkService final : public rt::Object, public IMessageSender {
    FOX_CLASS(GameServerNetworkService, "Common.Network.GameServerNetworkService", rt::Object, IMessageSender)
    FOX_DEPENDENCIES(GameServerNetworkService, FOX_DEPENDENCY(_PhotonEventsProvider),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_ConnectionSettings),
                     FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_SceneManagerService),
                     FOX_DEPENDENCY(_RoomClient), FOX_DEPENDENCY(_MessageCodec),
                     FOX_DEPENDENCY(_ClientConfigsService))

public:
    static constexpr const char* PluginName = "FoxglovePlugin";
    static constexpr const char* GameName = "FoxglovePlugin";
    // Rejoins allowed after the first failed join before the link gives up.
    static constexpr std::int32_t MAX_RECONNECT_COUNT = 10;
    // The only room event code OnEvent accepts; others are logged and dropped.
    static constexpr std::uint8_t kServerEventCode = 10;

    using Action = std::function<void()>;

    GameServerNetworkService();
    ~GameServerNetworkService() override;

    void SendNetworkSignals(bool reliable, bool localSendBack, const std::vector<core::ObjectPtr>& data,
                            const rt::Type& type) override;

    // Turns the debug mode of the connection settings off; run it before Connect, which reads
    // them.
    void Initialize();
    void Connect(const std::string& userId, Action callback, bool autoReconnect = true);
    // The back-end session the room server checks the user id against; set before Connect.
    void SetSession(std::int64_t session) { session_ = session; }
    // Build the properties with CreateRoomProperties first, since the room's configs travel in
    // them.
    void CreateRoom(const std::string& roomName, const platform::room::RoomProperties& properties,
                    Action callback);
    void JoinRoom(const std::string& roomName, Action callback);
    void EnableReconnect();
    void Disconnect();
    void Dispose();

    // Entry for raw room events; it filters by code and sender before decoding.
    void OnEvent(std::uint8_t eventCode, std::span<const std::uint8_t> content, std::int32_t senderId);
    // Decodes without looking at the sender, so the caller must already have checked where the
    // bytes came from.
    void OnNetworkMessageReceived(std::span<const std::uint8_t> data);
    void PhotonJoinRoomFailed(const std::string& code, const std::string& message);
    void PhotonCreateRoomFailed(const std::string& code, const std::string& message);
    void ReturnToMenuWithError();

    // The plug-in descriptor of the room this client creates.
    std::string PluginDescriptor() const;
    // Gives options for a visible, open room that loads this client's plug-in.
    platform::room::RoomOptions MakeRoomOptions(const platform::room::RoomProperties& properties) const;

    // The match and every registered config, each under its key as its LZ4 MessagePack form.
    platform::room::RoomProperties CreateRoomProperties(
        const std::shared_ptr<matchnet::match::MatchData>& matchData);
    // The key and value of one config by its run-time type; none (and an error) when it has no key.
    std::optional<std::pair<std::string, std::vector<std::uint8_t>>> CallDynamicMethod(
        const std::shared_ptr<matchnet::match::IConfig>& config) const;

    // When set, each JoinRoom waits three seconds first, retries included.
    bool ForceDelay = false;
    std::int32_t ReconnectCount() const { return _ReconnectCount; }
    // Null before the first Connect and after Dispose.
    const std::shared_ptr<SignalSenderTask>& SignalSender() const { return _signalSenderTask; }
    // Null until EnableReconnect runs, and again after Disconnect.
    const std::shared_ptr<ReconnectTask>& Reconnect() const { return _ReconnectTask; }

private:
    void SetupSettings(const std::string& userId);
    std::int64_t session_ = 0;
    void SubscribeToEvents(Action callback);
    void UnsubscribeFromEvents();
    void DoJoinRoom(const std::string& roomName, Action callback);
    engine::Coroutine DelayedJoin(float seconds, std::string roomName, Action callback);
    void StopRoutines();

    engine::Ref<PhotonEventsProvider> _PhotonEventsProvider;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<PhotonConnectionSettings> _ConnectionSettings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::SceneManagerService> _SceneManagerService;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<INetworkMessageCodec> _MessageCodec;
    std::shared_ptr<ClientConfigsService> _ClientConfigsService;
    // Keys of the config types, built with each instance and only read afterwards.
    matchnet::match::ConfigsTypesMapBuilder::TypesKeysMap _ConfigsKeysMap =
        matchnet::match::ConfigsTypesMapBuilder::BuildConfigsTypesKeysMap();

    // Set while a connection attempt is pending, which makes it the guard against a second one.
    std::shared_ptr<ConnectTask> _ConnectTask;
    std::shared_ptr<SignalSenderTask> _signalSenderTask;
    std::shared_ptr<ReconnectTask> _ReconnectTask;
    Action _ConnectionCallback;
    // Written by both CreateRoom and the join path; a retry reads it when its wait is over.
    std::string _LastJoinedRoomName;
    Action _RoomJoinCallback;
    // Keeps retried joins from adding further room subscriptions.
    bool _SubscribedToRoomEvents = false;
    // Despite the name this is a wait in seconds, not a rate: a larger value means slower retries.
    float _RoomRejoinRateInSeconds = 1.0f;
    // Counts failed joins since the last completed connection.
    std::int32_t _ReconnectCount = 0;

    // Delayed joins and rejoins; finished ones are removed when the next rejoin is scheduled.
    std::vector<engine::CoroutineHandle> routines_;
    // The subscriptions are declared after the services, so they are destroyed before them; keep
    // that order, since their handlers use this object's other members.
    rt::ScopedSubscription onEvent_;
    rt::ScopedSubscription joined_;
    rt::ScopedSubscription joinFailed_;
    rt::ScopedSubscription createFailed_;
    rt::ScopedSubscription devSignal_;
};

}  // namespace fox::matchnet
