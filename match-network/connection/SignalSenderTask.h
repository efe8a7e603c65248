#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/connection/INetworkMessageCodec.h"
#include "match-network/connection/SignalSendTaskData.h"
#include "platform/room/IRoomClient.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The match link's one outgoing queue: a signal leaves at once when the room link is ready, else it
// waits and the whole queue leaves in the first ready frame. Each signal is one room event with code 11
// to the server plug-in; reliable ones share channel 0 so that they keep their order, unreliable ones
// channel 125.
class SignalSenderTask final : public rt::Object {
    FOX_CLASS(SignalSenderTask, "Common.Network.SignalSenderTask", rt::Object)
    FOX_DEPENDENCIES(SignalSenderTask, FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_RoomClient), FOX_DEPENDENCY(_MessageCodec))

public:
    static constexpr std::uint8_t kEventCode = 11;
    static constexpr std::int32_t kReliableChannel = 0;
    static constexpr std::int32_t kUnreliableChannel = 125;
    // A longer queue drops what comes next, with a warning.
    static constexpr std::size_t kMaxQueued = 1024;

    ~SignalSenderTask() override;

    void Start();
    void TrySend(SignalSendTaskData data);
    void Stop();

    std::size_t QueuedCount() const { return _Queue.size(); }

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<INetworkMessageCodec> _MessageCodec;

private:
    bool CanSend() const;
    void Send(const SignalSendTaskData& data);
    void SendQueued();
    engine::Coroutine Execute();

    std::deque<SignalSendTaskData> _Queue;
    engine::CoroutineHandle _SendCoroutine;
    // Kept from one send to the next for their storage.
    std::vector<std::uint8_t> _Bytes;
    platform::room::RaiseEventOptions _Options{{platform::room::kServerActor}, 0};
};

}  // namespace fox::matchnet
