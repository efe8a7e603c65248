#pragma once

#include <cstdint>

#include "platform/room/IRoomClient.h"

namespace fox::matchnet {

class PhotonExtensions {
public:
    // Milliseconds from serverTimestamp to now on the room service's clock. The clock is a 32-bit
    // counter that wraps, so the difference is taken modulo 2^32: a reading just before the wrap and
    // one just after it are a few milliseconds apart, not four billion.
    static std::int32_t GetLag(std::int32_t now, std::int32_t serverTimestamp);
    static std::int32_t GetLag(const platform::room::IRoomClient& client, std::int32_t serverTimestamp) {
        return GetLag(client.ServerTimestamp(), serverTimestamp);
    }
};

}  // namespace fox::matchnet
