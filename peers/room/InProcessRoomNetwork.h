#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "peers/room/RoomServer.h"
#include "platform/room/IRoomClient.h"
#include "platform/room/RoomClient.h"

namespace fox::peers::room {

class InProcessRoomLink;

// The room server and its clients in one process, on the caller's clock: what is sent is delivered when
// the receiving side is next serviced, so a test steps time and services the clients.
class InProcessRoomNetwork final : public IRoomServerTransport {
public:
    explicit InProcessRoomNetwork(platform::room::RoomClock clock, RoomServerSettings settings = {});
    ~InProcessRoomNetwork() override;

    RoomServer& Server() { return server_; }
    // A client of this network, from that address (the server caps the peers of one); it must not
    // outlive the network.
    std::unique_ptr<platform::room::RoomClient> CreateClient(std::uint32_t address = 0);
    // Runs the server's clock-driven work (the clients do it when serviced, unless told not to).
    void Tick();
    // Off: servicing a client only delivers what is waiting, and the server's clock-driven work runs
    // on Tick alone, so that a measure of a client's frame leaves the server's work out.
    void SetServerTickedByClients(bool on) { tickedByClients_ = on; }
    // Once on, the wall time spent inside the server (what clients send, connections, its ticks) adds
    // up in ServerSeconds: the room server's own work in a run where everything shares one thread.
    void MeasureServerTime(bool on) { measured_ = on; }
    double ServerSeconds() const { return serverSeconds_; }

    void Send(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes) override;
    void Drop(PeerId peer) override;
    size_t QueuedBytes(PeerId peer) const override;

private:
    friend class InProcessRoomLink;
    bool Lost(bool reliable);

    platform::room::RoomClock clock_;
    RoomServer server_;
    std::map<PeerId, InProcessRoomLink*> links_;
    std::mt19937 random_{0x10557};
    bool tickedByClients_ = true;
    bool measured_ = false;
    double serverSeconds_ = 0;
    // Runs `work` inside the server, timed when measured.
    template <class Work>
    void InServer(Work work);
};

}  // namespace fox::peers::room
