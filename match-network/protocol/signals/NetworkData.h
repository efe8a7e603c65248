#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A network view id and the id of its owner.
class NetworkData : public rt::Object {
    FOX_CLASS(NetworkData, "GameServerProtocol.Sources.Signals.NetworkData", rt::Object)
public:
    NetworkData() = default;
    NetworkData(std::int32_t viewId, std::int32_t ownerId) : ViewId(viewId), OwnerId(ownerId) {}

    std::int32_t ViewId = 0;
    std::int32_t OwnerId = 0;
    FOX_RECORD(NetworkData, FOX_KEY(0, ViewId), FOX_KEY(1, OwnerId))
};

}  // namespace fox::matchnet::protocol
