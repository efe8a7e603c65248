#include "peers/room/EnetRoomHost.h"

#include <chrono>

#include <enet/enet.h>

#include "platform/room/EnetLibrary.h"
#include "platform/room/RoomWire.h"

namespace fox::peers::room {

namespace {

constexpr size_t kEnetChannels = static_cast<size_t>(platform::room::wire::kOperationsChannel) + 1;
// How long a server with no peer and no room sleeps on its socket: the longest Stop waits.
constexpr enet_uint32 kIdleWaitMs = 50;
// The host whose round is running on this thread: the intercept callback has no user data.
thread_local EnetRoomHost* tls_servicing = nullptr;

PeerId IdOf(const ENetPeer* peer) {
    return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

// ENet lets go of a packet once it is sent (unreliable) or acknowledged (reliable), also when its peer
// goes: the count it leaves outlives the peer until its last packet is let go.
void ReleaseQueued(ENetPacket* packet) {
    auto* queue = static_cast<EnetRoomHost::PeerQueue*>(packet->userData);
    if (queue == nullptr) return;
    queue->bytes -= packet->dataLength;
    if (--queue->packets == 0 && queue->gone) delete queue;
}

}  // namespace

std::unique_ptr<EnetRoomHost> EnetRoomHost::Start(std::uint16_t port, RoomServerSettings settings,
                                                  std::string& error, const std::string& bind_address,
                                                  Clock clock) {
    if (!platform::room::EnsureEnetInitialized()) {
        error = "ENet cannot be initialised";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, bind_address.c_str()) != 0) {
        error = "bad bind address " + bind_address;
        return nullptr;
    }
    address.port = port;
    std::unique_ptr<EnetRoomHost> self(new EnetRoomHost());
    self->clock_ = std::move(clock);
    self->host_ = enet_host_create(&address, static_cast<size_t>(settings.MaxPeers), kEnetChannels, 0, 0);
    if (self->host_ == nullptr) {
        error = "cannot bind UDP port " + std::to_string(port);
        return nullptr;
    }
    self->host_->maximumPacketSize = platform::room::wire::kMaxPacketBytes;
    self->host_->intercept = &EnetRoomHost::Intercept;
    ENetAddress bound{};
    if (enet_socket_get_address(self->host_->socket, &bound) != 0) {
        error = "cannot read the bound port";
        return nullptr;
    }
    self->port_ = bound.port;
    self->server_ = std::make_unique<RoomServer>(settings, *self, self->Now());
    return self;
}

EnetRoomHost::~EnetRoomHost() {
    Stop();
    while (!queues_.empty()) Forget(queues_.begin()->first);
    if (host_ != nullptr) enet_host_destroy(host_);
}

void EnetRoomHost::Forget(PeerId peer) {
    auto it = queues_.find(peer);
    if (it == queues_.end()) return;
    it->second->gone = true;
    if (it->second->packets == 0) delete it->second;
    queues_.erase(it);
}

size_t EnetRoomHost::QueuedBytes(PeerId peer) const {
    auto it = queues_.find(peer);
    return it == queues_.end() ? 0 : it->second->bytes;
}

std::int64_t EnetRoomHost::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int EnetRoomHost::Intercept(ENetHost*, ENetEvent*) {
    EnetRoomHost* self = tls_servicing;
    if (self == nullptr) return 0;
    const RoomFaults& faults = self->server_->Faults();
    // Silence and loss act on the datagrams, so ENet's own handshake and resends see them too.
    if (faults.Silent) return 1;
    if (faults.LossPercentage > 0 &&
        std::uniform_int_distribution<int>(0, 99)(self->random_) < faults.LossPercentage)
        return 1;
    return 0;
}

void EnetRoomHost::Service(std::uint32_t timeout_ms) {
    std::lock_guard lock(mutex_);
    ServiceLocked(timeout_ms);
}

void EnetRoomHost::ServiceLocked(std::uint32_t timeout_ms) {
    tls_servicing = this;
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeout_ms);
    while (got > 0) {
        const std::int64_t now = Now();
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const PeerId id = server_->Connect(now, event.peer->address.host);
                if (id == 0) {
                    enet_peer_disconnect_now(event.peer, 0);
                    break;
                }
                // ENet's per-peer slot is a pointer: the peer's id is kept in it as a number.
                // NOLINTNEXTLINE(performance-no-int-to-ptr)
                event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                peers_[id] = event.peer;
                queues_[id] = new PeerQueue();
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const PeerId id = IdOf(event.peer);
                if (id != 0 && peers_.erase(id) > 0) {
                    Forget(id);
                    server_->Disconnected(id, now);
                }
                event.peer->data = nullptr;
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const PeerId id = IdOf(event.peer);
                const ENetPacket* p = event.packet;
                if (id != 0) {
                    const bool reliable = (p->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
                    server_->Receive(id, event.channelID, reliable, {p->data, p->dataLength}, now);
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
        got = enet_host_check_events(host_, &event);
    }
    server_->Tick(Now());
    enet_host_flush(host_);
    tls_servicing = nullptr;
}

void EnetRoomHost::RunInBackground() {
    if (running_.exchange(true)) return;
    thread_ = std::thread([this] {
        bool idle = false;
        while (running_) {
            {
                std::lock_guard lock(mutex_);
                ServiceLocked(idle ? 0 : 2);
                idle = server_->RoomCount() == 0 && server_->PeerCount() == 0;
            }
            // With no peer and no room the server's timers have nothing to do: the thread waits for
            // a datagram (a connection) outside the lock, instead of waking every 2 ms.
            if (idle) {
                enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
                enet_socket_wait(host_->socket, &condition, kIdleWaitMs);
            }
        }
    });
}

void EnetRoomHost::Stop() {
    if (!running_.exchange(false)) return;
    if (thread_.joinable()) thread_.join();
}

void EnetRoomHost::Send(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes) {
    auto it = peers_.find(peer);
    if (it == peers_.end() || channel < 0 || static_cast<size_t>(channel) >= kEnetChannels) return;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (packet == nullptr) return;
    if (auto queue = queues_.find(peer); queue != queues_.end()) {
        packet->userData = queue->second;
        packet->freeCallback = &ReleaseQueued;
        queue->second->bytes += packet->dataLength;
        ++queue->second->packets;
    }
    if (enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet) != 0)
        enet_packet_destroy(packet);
}

void EnetRoomHost::Drop(PeerId peer) {
    Release(peer, false);
}

void EnetRoomHost::DropAfterSending(PeerId peer) {
    Release(peer, true);
}

void EnetRoomHost::Release(PeerId peer, bool after_sending) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    // The peer is the server's no more; a later disconnect waits until its queue has gone out.
    it->second->data = nullptr;
    if (after_sending) {
        enet_peer_disconnect_later(it->second, 0);
    } else {
        enet_peer_disconnect_now(it->second, 0);
    }
    peers_.erase(it);
    Forget(peer);
}

}  // namespace fox::peers::room
