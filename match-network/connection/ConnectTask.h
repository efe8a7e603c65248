/*
 * Ties a polling routine and an event subscription to one object, so that both end with it. The
 * services come by injection and the callbacks by constructor, so `Start` belongs after injection;
 * without a room client or an executor it returns quietly.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/connection/PhotonEventsProvider.h"
#include "platform/room/IRoomClient.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// Connects the room client to the master server: asks an idle client to connect, once a frame, until
// it is connected or ConnectTimeoutSeconds have passed.
class ConnectTask final : public rt::Object {
    FOX_CLASS(ConnectTask, "Common.Network.ConnectTask", rt::Object)
    FOX_DEPENDENCIES(ConnectTask, FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_PhotonEventsProvider),
                     FOX_DEPENDENCY(_ConnectionSettings), FOX_DEPENDENCY(_RoomClient))

public:
    ConnectTask() = default;
    // Either callback may be empty; each is tested before it is called.
    ConnectTask(std::function<void()> completeCallback, std::function<void()> timeoutCallback = {})
        : _CompleteCallback(std::move(completeCallback)), timeoutCallback_(std::move(timeoutCallback)) {}
    ~ConnectTask() override;

    void Start();
    void Stop();
    void Dispose();

private:
    engine::Coroutine ConnectionCoroutine();
    void OnConnectedToMaster();

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    engine::Ref<PhotonEventsProvider> _PhotonEventsProvider;
    std::shared_ptr<PhotonConnectionSettings> _ConnectionSettings;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::function<void()> _CompleteCallback;
    // Runs after the client has been told to disconnect.
    std::function<void()> timeoutCallback_;
    engine::CoroutineHandle _ConnectionCoroutine;
    // The handler is bound to `this`, so the subscription must not outlive the task. `Start` sets
    // it, and success, timeout, `Stop` and `Dispose` release it.
    rt::ScopedSubscription connected_;
};

}  // namespace fox::matchnet
