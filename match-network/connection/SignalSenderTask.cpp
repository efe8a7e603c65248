#include "match-network/connection/SignalSenderTask.h"

#include <exception>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::matchnet {

// The routine reads the task: it goes with it.
SignalSenderTask::~SignalSenderTask() {
    if (_CoroutineExecutor && _SendCoroutine.running()) _CoroutineExecutor->StopCoroutine(_SendCoroutine);
}

void SignalSenderTask::Start() {
    if (_CoroutineExecutor) _SendCoroutine = _CoroutineExecutor->StartCoroutine(Execute());
}

engine::Coroutine SignalSenderTask::Execute() {
    for (;;) {
        SendQueued();
        co_await nullptr;
    }
}

bool SignalSenderTask::CanSend() const {
    return _RoomClient && _RoomClient->InRoom() && _RoomClient->IsConnectedAndReady() &&
           _RoomClient->Connection() == platform::room::ConnectionState::Connected;
}

void SignalSenderTask::TrySend(SignalSendTaskData data) {
    if (CanSend()) {
        Send(data);
        return;
    }
    if (_Queue.size() >= kMaxQueued) {
        core::ConsoleLog::LogWarning(
            rt::Format("signal send queue is full ({0}); {1} dropped", kMaxQueued,
                       data.Signal ? data.Signal->GetType().Name() : std::string("null")));
        return;
    }
    _Queue.push_back(std::move(data));
}

void SignalSenderTask::SendQueued() {
    if (!CanSend()) return;
    // The count is taken once: what a send-back queues meanwhile waits for the next drain.
    for (std::size_t n = _Queue.size(); n > 0 && !_Queue.empty(); --n) {
        SignalSendTaskData data = std::move(_Queue.front());
        _Queue.pop_front();
        Send(data);
    }
}

void SignalSenderTask::Send(const SignalSendTaskData& data) {
    if (!_MessageCodec || !_RoomClient) return;
    // Taken for the send: a send made while it is under way encodes into storage of its own.
    std::vector<std::uint8_t> bytes = std::move(_Bytes);
    try {
        _MessageCodec->EncodeInto(data.Signal, bytes);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(
            rt::Format("Cant serialize signal of type {0}: {1}",
                       data.Signal ? data.Signal->GetType().Name() : std::string("null"), e.what()));
        return;
    }
    _Options.SequenceChannel = data.Reliable ? kReliableChannel : kUnreliableChannel;
    // The raise's result is not looked at: a refused send is neither retried nor reported.
    _RoomClient->RaiseEvent(kEventCode, bytes, _Options, data.Reliable);
    _Bytes = std::move(bytes);
    if (data.SendBack && _SignalBus) _SignalBus->FireDynamicSignal(data.Signal);
}

void SignalSenderTask::Stop() {
    _Queue.clear();
    if (_CoroutineExecutor && _SendCoroutine.running()) _CoroutineExecutor->StopCoroutine(_SendCoroutine);
    _SendCoroutine = {};
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SignalSenderTask)
