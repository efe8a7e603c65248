#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fox::platform::room {

// What the client's transport reports when polled.
struct LinkEvent {
    enum class Kind { Connected, Disconnected, Packet };
    Kind kind = Kind::Packet;
    std::int32_t channel = 0;
    std::vector<std::uint8_t> bytes;
    // A packet the sender sent reliably; the client's simulated loss spares it.
    bool reliable = true;
};

// One connection from the client to a room server, channels in order per channel.
class IRoomLink {
public:
    virtual ~IRoomLink() = default;
    // Starts connecting; false when the address cannot be used.
    virtual bool Open(const std::string& host, std::int32_t port) = 0;
    virtual void Close() = 0;
    virtual void Poll(std::vector<LinkEvent>& out) = 0;
    virtual bool Send(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) = 0;
    virtual std::int32_t Mtu() const = 0;
};

}  // namespace fox::platform::room
