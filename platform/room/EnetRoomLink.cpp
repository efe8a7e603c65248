/*
 * Carries room packets over an ENet client host with a single peer. Open only starts the
 * handshake; Send refuses packets until Poll has seen the connect event and set connected_. Poll
 * has to be called regularly, since it drives the connection as well as collecting events. The
 * host owns the peer, so both pointers are cleared together, by Close or by a disconnect seen in
 * Poll.
 */
#include "platform/room/EnetRoomLink.h"

#include <enet/enet.h>

#include "platform/room/EnetLibrary.h"
#include "platform/room/RoomWire.h"

namespace fox::platform::room {

namespace {
constexpr size_t kEnetChannels = static_cast<size_t>(wire::kOperationsChannel) + 1;
// How long a close waits for the server to take the last packets: 20 rounds of 5 ms.
constexpr int kCloseRounds = 20;
constexpr enet_uint32 kCloseRoundMs = 5;
}  // namespace

// Can block for as long as Close waits.
EnetRoomLink::~EnetRoomLink() {
    Close();
}

bool EnetRoomLink::Open(const std::string& host, std::int32_t port) {
    Close();
    if (!EnsureEnetInitialized() || port <= 0 || port > 65535) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(port);
    host_ = enet_host_create(nullptr, 1, kEnetChannels, 0, 0);
    if (host_ == nullptr) return false;
    host_->maximumPacketSize = wire::kMaxPacketBytes;
    peer_ = enet_host_connect(host_, &address, kEnetChannels, 0);
    if (peer_ == nullptr) {
        Close();
        return false;
    }
    // True means only that the attempt has started; its outcome arrives through Poll as Connected
    // or Disconnected.
    return true;
}

// Adds no Disconnected event: Poll reports that only when ENet itself does. A second call finds no
// host and returns.
void EnetRoomLink::Close() {
    if (host_ == nullptr) return;
    if (peer_ != nullptr && connected_) {
        // A disconnect makes the server drop what it has received but not handed on yet (the room
        // leave sent just before, above all): it goes once the server has acknowledged every packet,
        // and at once when the server does not answer within a short while.
        enet_peer_disconnect_later(peer_, 0);
        bool gone = false;
        ENetEvent event;
        for (int round = 0; round < kCloseRounds && !gone; ++round) {
            // A quiet round and a service error both just use up a round, so the wait ends after
            // about 20 * 5 = 100 ms at most.
            if (enet_host_service(host_, &event, kCloseRoundMs) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) gone = true;
            // Packets arriving during the close are dropped, but a received packet belongs to the
            // receiver and has to be freed.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        if (!gone) enet_peer_disconnect_now(peer_, 0);
    }
    enet_host_destroy(host_);
    host_ = nullptr;
    peer_ = nullptr;
    connected_ = false;
}

void EnetRoomLink::Poll(std::vector<LinkEvent>& out) {
    if (host_ == nullptr) return;
    ENetEvent event;
    while (host_ != nullptr && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                connected_ = true;
                out.push_back(LinkEvent{LinkEvent::Kind::Connected, 0, {}});
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                connected_ = false;
                peer_ = nullptr;
                out.push_back(LinkEvent{LinkEvent::Kind::Disconnected, 0, {}});
                // With the host gone, a later Close returns at once instead of waiting on a peer
                // that has already left.
                enet_host_destroy(host_);
                host_ = nullptr;
                return;
            case ENET_EVENT_TYPE_RECEIVE: {
                const ENetPacket* p = event.packet;
                if (p->dataLength <= wire::kMaxPacketBytes) {
                    // The bytes are copied, so the event outlives the ENet packet destroyed below.
                    out.push_back(LinkEvent{LinkEvent::Kind::Packet, event.channelID,
                                            std::vector<std::uint8_t>(p->data, p->data + p->dataLength),
                                            (p->flags & ENET_PACKET_FLAG_RELIABLE) != 0});
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (host_ != nullptr) enet_host_flush(host_);
}

bool EnetRoomLink::Send(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) {
    if (!connected_ || channel < 0 || static_cast<size_t>(channel) >= kEnetChannels ||
        bytes.size() > wire::kMaxPacketBytes)
        return false;
    // Without the fragment flag, ENet would send an unreliable packet too large for one datagram
    // as reliable fragments.
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (packet == nullptr) return false;
    // ENet takes over the packet only when the send succeeds; after a failure it is still ours to
    // free.
    if (enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

std::int32_t EnetRoomLink::Mtu() const {
    return peer_ != nullptr ? static_cast<std::int32_t>(peer_->mtu) : ENET_HOST_DEFAULT_MTU;
}

std::unique_ptr<IRoomClient> MakeEnetRoomClient(RoomClock clock) {
    return std::make_unique<RoomClient>(std::make_unique<EnetRoomLink>(), std::move(clock));
}

}  // namespace fox::platform::room
