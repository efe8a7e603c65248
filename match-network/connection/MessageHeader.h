#pragma once

#include <cstdint>
#include <string>

#include "runtime/Format.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Who sent a received message.
struct MessageHeader {
    FOX_STRUCT(MessageHeader, "GameServerProtocol.MessageHeader")
    std::int32_t ActorNr = 0;
    std::string UserId;

    MessageHeader() = default;
    MessageHeader(std::string userId, std::int32_t actorNr) : ActorNr(actorNr), UserId(std::move(userId)) {}
    std::string ToString() const { return rt::Format("ActorNr:{0} ClientId:{1}", ActorNr, UserId); }
};

// A received signal with its sender.
template <class T>
struct ClientSignal {
    T Signal;
    MessageHeader Header;
};

}  // namespace fox::matchnet
