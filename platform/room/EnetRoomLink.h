#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/room/IRoomLink.h"
#include "platform/room/RoomClient.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace fox::platform::room {

// A link over ENet (UDP): ENet channel = room channel, one more for operations; reliable packets keep
// their order per channel.
class EnetRoomLink final : public IRoomLink {
public:
    EnetRoomLink() = default;
    ~EnetRoomLink() override;

    bool Open(const std::string& host, std::int32_t port) override;
    void Close() override;
    void Poll(std::vector<LinkEvent>& out) override;
    bool Send(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) override;
    std::int32_t Mtu() const override;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};

// The room client over ENet.
std::unique_ptr<IRoomClient> MakeEnetRoomClient(RoomClock clock = {});

}  // namespace fox::platform::room
