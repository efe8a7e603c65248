/*
 * Runs two coroutines on the injected executor: a check that looks at the link each frame, and a
 * reconnection that retries until the client is in its room or time runs out. The _Reconnecting
 * flag ties them together, so the check starts one reconnection at a time. After a success the
 * check goes on and can catch a later drop; giving up ends the check too.
 */
#include "match-network/connection/ReconnectTask.h"

#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using core::ConsoleLog;
using platform::room::ClientState;
using platform::room::ConnectionState;

// The routines read the task: they go with it.
ReconnectTask::~ReconnectTask() {
    Dispose();
}

void ReconnectTask::StartReconnectionCheck() {
    if (!_CoroutineExecutor || !_RoomClient) return;
    _ReconnectionCheckCoroutine = _CoroutineExecutor->StartCoroutine(ReconnectionCheckCoroutine());
}

// The first loop waits until the link has been up once, so a connection still being made is not
// taken for a dropped one.
engine::Coroutine ReconnectTask::ReconnectionCheckCoroutine() {
    while (!_RoomClient->IsConnected() || _RoomClient->IsConnecting()) co_await nullptr;
    while (true) {
        if (!_Reconnecting && !_RoomClient->IsConnected()) {
            _Reconnecting = true;
            _ReconnectionCoroutine = _CoroutineExecutor->StartCoroutine(WaitForReconnectionCoroutine());
        }
        co_await nullptr;
    }
}

// True when no attempt is under way. The retry loop waits for this, so a new ReconnectAndRejoin
// does not cut into a running one.
bool ReconnectTask::Idle() const {
    return !_RoomClient->IsConnecting() && _RoomClient->Connection() == ConnectionState::Disconnected &&
           _RoomClient->State() == ClientState::PeerCreated;
}

engine::Coroutine ReconnectTask::WaitForReconnectionCoroutine() {
    bool startReported = false;
    const float timeout = _ConnectionSettings ? _ConnectionSettings->ReconnectTimeoutSeconds : 30.0f;
    // The clock is compared only between attempts: with a limit of 30 s, an attempt that starts at
    // 29 s and fails at 34 s gives up at 34 s. A limit of zero or less means no limit.
    const double started = engine::Time::unscaledTimeAsDouble();
    while (true) {
        while (!_RoomClient->InRoom() && !Idle()) co_await nullptr;
        if (_RoomClient->InRoom()) {
            ConsoleLog::Log("reconnect completed");
            _Reconnecting = false;
            // Cleared before the callback, so a Dispose made there does not try to stop the
            // coroutine it is called from. Nothing after the callback may read the task.
            _ReconnectionCoroutine = {};
            // The callback may end this task: it runs from a copy.
            if (auto callback = _ReconnectCompleteCallback) callback();
            co_return;
        }
        // A room server that stays away would keep the player in a dead battle for ever.
        if (timeout > 0 && engine::Time::unscaledTimeAsDouble() - started >= timeout) {
            ConsoleLog::LogError(rt::Format("reconnect gave up after {0} s", timeout));
            _ReconnectionCoroutine = {};
            StopReconnectionCheck();
            if (auto callback = timeoutCallback_) callback();
            co_return;
        }
        if (!startReported) {
            startReported = true;
            if (auto callback = _ReconnectStartedCallback) callback();
        }
        ConsoleLog::Log("try to reconnect and rejoin");
        _RoomClient->ReconnectAndRejoin();
        co_await nullptr;
    }
}

void ReconnectTask::Stop(engine::CoroutineHandle& handle) {
    if (handle.running() && _CoroutineExecutor) _CoroutineExecutor->StopCoroutine(handle);
    handle = {};
}

void ReconnectTask::StopReconnectionCheck() {
    Stop(_ReconnectionCheckCoroutine);
}

// Ends only the current reconnection. A check that is still running starts another when it next
// finds the link down, so stop the check first to end both.
void ReconnectTask::StopReconnection() {
    if (!_Reconnecting) {
        ConsoleLog::LogWarning("not reconnecting now");
        return;
    }
    Stop(_ReconnectionCoroutine);
    _Reconnecting = false;
}

void ReconnectTask::Dispose() {
    Stop(_ReconnectionCoroutine);
    Stop(_ReconnectionCheckCoroutine);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ReconnectTask)
