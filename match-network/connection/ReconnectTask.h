/*
 * Owns the coroutines that bring a dropped match link back, and reports progress through the
 * callbacks given at construction. The executor, room client and settings are dependencies rather
 * than constructor arguments, so StartReconnectionCheck belongs after injection; with no executor
 * or client it does nothing.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "platform/room/IRoomClient.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Watches the room link once a frame and, when it drops, asks the room client to reconnect and rejoin
// the last room until it is back in it, or until ReconnectTimeoutSeconds have passed.
class ReconnectTask final : public rt::Object {
    FOX_CLASS(ReconnectTask, "Common.Network.ReconnectTask", rt::Object)
    FOX_DEPENDENCIES(ReconnectTask, FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_RoomClient),
                     FOX_DEPENDENCY(_ConnectionSettings))

public:
    using Action = std::function<void()>;

    // An empty callback is skipped. One reconnection ends in the complete or the timeout callback,
    // not both, and the started callback is left out when the client is back in its room before
    // the first attempt.
    ReconnectTask(Action reconnectCompleteCallback, Action reconnectStartedCallback,
                  Action timeoutCallback = {})
        : _ReconnectCompleteCallback(std::move(reconnectCompleteCallback)),
          _ReconnectStartedCallback(std::move(reconnectStartedCallback)),
          timeoutCallback_(std::move(timeoutCallback)) {}
    ~ReconnectTask() override;

    void StartReconnectionCheck();
    void StopReconnectionCheck();
    void StopReconnection();
    void Dispose();

    // Turns true when the check notices the drop, before the started callback, and is already
    // false when the complete callback runs.
    bool Reconnecting() const { return _Reconnecting; }

private:
    engine::Coroutine ReconnectionCheckCoroutine();
    engine::Coroutine WaitForReconnectionCoroutine();
    bool Idle() const;
    void Stop(engine::CoroutineHandle& handle);

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    // May be null; the time limit is then 30 seconds, equal to the settings' default.
    std::shared_ptr<PhotonConnectionSettings> _ConnectionSettings;
    Action _ReconnectCompleteCallback;
    Action _ReconnectStartedCallback;
    Action timeoutCallback_;
    engine::CoroutineHandle _ReconnectionCheckCoroutine;
    engine::CoroutineHandle _ReconnectionCoroutine;
    bool _Reconnecting = false;
};

}  // namespace fox::matchnet
