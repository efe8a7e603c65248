#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "peers/room/RoomServer.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace fox::peers::room {

// The room server on an ENet host (UDP on loopback). Serviced by the caller (Service) or by a thread of
// its own (RunInBackground); in the latter case the server is reached through WithServer only.
class EnetRoomHost final : public IRoomServerTransport {
public:
    // The server's time in milliseconds; the steady clock unless a run keeps a clock of its own.
    using Clock = std::function<std::int64_t()>;

    // Binds the port exclusively (0: an ephemeral one); null with the reason when it cannot.
    static std::unique_ptr<EnetRoomHost> Start(std::uint16_t port, RoomServerSettings settings,
                                               std::string& error,
                                               const std::string& bind_address = "127.0.0.1",
                                               Clock clock = {});
    ~EnetRoomHost() override;

    std::uint16_t Port() const { return port_; }
    // One round of the host: what arrived, the server's timers, what leaves; waits up to timeout_ms.
    void Service(std::uint32_t timeout_ms = 0);
    void RunInBackground();
    void Stop();

    template <class F>
    decltype(auto) WithServer(F&& f) {
        std::lock_guard lock(mutex_);
        return f(*server_);
    }

    void Send(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes) override;
    void Drop(PeerId peer) override;
    void DropAfterSending(PeerId peer) override;
    size_t QueuedBytes(PeerId peer) const override;

    // What ENet holds for one peer.
    struct PeerQueue {
        size_t bytes = 0;
        size_t packets = 0;
        bool gone = false;
    };

private:
    EnetRoomHost() = default;
    static int Intercept(ENetHost* host, ENetEvent* event);
    std::int64_t Now() const;
    void ServiceLocked(std::uint32_t timeout_ms);
    void Forget(PeerId peer);
    void Release(PeerId peer, bool after_sending);

    ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    Clock clock_;
    std::unique_ptr<RoomServer> server_;
    std::map<PeerId, ENetPeer*> peers_;
    std::map<PeerId, PeerQueue*> queues_;
    std::mt19937 random_{0xe4e7};
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> running_{false};
};

}  // namespace fox::peers::room
