/*
 * Runs a connection attempt as a routine that checks the room client each frame, while success is
 * reported by the provider's event. Success and timeout both drop the subscription before their
 * callback runs.
 */
#include "match-network/connection/ConnectTask.h"

#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using platform::room::ClientState;
using platform::room::ConnectionState;

// The routine reads the task: it goes with it.
ConnectTask::~ConnectTask() {
    Dispose();
}

void ConnectTask::Start() {
    if (!_RoomClient || !_CoroutineExecutor) return;
    if (_RoomClient->IsConnected()) {
        core::ConsoleLog::LogError("photon already connected");
        return;
    }
    if (_RoomClient->IsConnecting()) {
        core::ConsoleLog::LogError("photon connection already in progress");
        return;
    }
    // Subscribed before the routine starts, so an early event is not missed. Without the provider
    // the client still connects, but the complete callback is not called.
    if (_PhotonEventsProvider)
        connected_ =
            _PhotonEventsProvider->OnConnectedToMasterEvent.Subscribe<&ConnectTask::OnConnectedToMaster>(
                this);
    _ConnectionCoroutine = _CoroutineExecutor->StartCoroutine(ConnectionCoroutine());
}

engine::Coroutine ConnectTask::ConnectionCoroutine() {
    // A limit of zero or less means no timeout.
    const float timeout = _ConnectionSettings ? _ConnectionSettings->ConnectTimeoutSeconds : 15.0f;
    // Unscaled time keeps the limit in real seconds when the game is paused or slowed. Started at
    // 100 with a limit of 15, the attempt ends on the first frame at or after 115.
    const double started = engine::Time::unscaledTimeAsDouble();
    while (!_RoomClient->IsConnected()) {
        if (timeout > 0 && engine::Time::unscaledTimeAsDouble() - started >= timeout) {
            core::ConsoleLog::LogError(rt::Format("photon connection timed out after {0} s", timeout));
            _RoomClient->Disconnect();
            connected_.Reset();
            // Cleared before the callback: if that destroys the task, `Dispose` must not stop the
            // routine it is being called from.
            _ConnectionCoroutine = {};
            // The callback may end this task: it runs from a copy.
            if (auto callback = timeoutCallback_) callback();
            // Leaves at once, since another turn of the loop would read members of a task that may
            // be gone.
            co_return;
        }
        // Only an idle client is asked, so an attempt under way is not restarted.
        if (!_RoomClient->IsConnecting() && _RoomClient->Connection() == ConnectionState::Disconnected &&
            _RoomClient->State() == ClientState::PeerCreated) {
            core::ConsoleLog::Log(
                rt::Format("connect to photon: connecting {0}, state {1}, detailed state {2}",
                           _RoomClient->IsConnecting(), platform::room::ToString(_RoomClient->Connection()),
                           platform::room::ToString(_RoomClient->State())));
            if (_ConnectionSettings) {
                _RoomClient->ConnectToMaster(
                    _ConnectionSettings->PhotonAddress, _ConnectionSettings->PhotonPort,
                    _ConnectionSettings->PhotonAppId, _ConnectionSettings->PhotonGameVersion);
            }
        }
        co_await nullptr;
    }
}

// Dropping the subscription first makes the callback fire once per `Start`. The routine ends by
// itself when it next sees the client connected.
void ConnectTask::OnConnectedToMaster() {
    connected_.Reset();
    // The callback may end this task: it runs from a copy.
    if (auto callback = _CompleteCallback) callback();
}

// Does not disconnect the client, unlike the timeout; neither callback is called.
void ConnectTask::Stop() {
    if (_ConnectionCoroutine.running() && _CoroutineExecutor)
        _CoroutineExecutor->StopCoroutine(_ConnectionCoroutine);
    _ConnectionCoroutine = {};
    connected_.Reset();
}

void ConnectTask::Dispose() {
    if (_ConnectionCoroutine.running() && _CoroutineExecutor)
        _CoroutineExecutor->StopCoroutine(_ConnectionCoroutine);
    _ConnectionCoroutine = {};
    connected_.Reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ConnectTask)
