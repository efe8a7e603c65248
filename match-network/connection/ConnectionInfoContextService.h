#pragma once

#include <memory>

#include "core/contexts/GameContextService.h"
#include "platform/room/IRoomClient.h"

namespace fox::matchnet {

// Whether the battle's link to the room is up.
class ConnectionInfoContextService final : public core::GameContextService {
    FOX_CLASS(ConnectionInfoContextService, "ConnectionInfoContextService", core::GameContextService)
    FOX_DEPENDENCIES(ConnectionInfoContextService, FOX_DEPENDENCY(_RoomClient))

public:
    ConnectionInfoContextService() = default;
    // True while the room client is inside a room.
    bool IsConnected() const { return _RoomClient && _RoomClient->InRoom(); }

private:
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
};

}  // namespace fox::matchnet
