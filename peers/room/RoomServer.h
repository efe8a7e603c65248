#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "peers/room/RoomPlugin.h"
#include "peers/room/RoomSessionCheck.h"
#include "platform/room/RoomTypes.h"
#include "platform/room/RoomWire.h"

namespace fox::peers::room {

using PeerId = std::uint32_t;

struct RoomServerSettings {
    // A client's player time-to-live is clamped to this: its "forever" would keep a dropped player's
    // slot for good.
    std::int32_t MaxPlayerTtlMs = 300'000;
    std::int32_t MaxEmptyRoomTtlMs = 300'000;
    // The server clock's value at start, so tests can start it near the wrap.
    std::int32_t ClockStart = 0;
    std::int32_t MaxPeers = 256;
    // Of one address at once.
    std::int32_t MaxPeersPerAddress = 32;
    // A peer that has not authenticated by then (its session check included) is dropped.
    std::int32_t AuthenticationDeadlineMs = 10'000;
    std::int32_t MaxRooms = 128;
    // Rooms a peer made that are still kept (also empty, for their time-to-live).
    std::int32_t MaxRoomsPerPeer = 4;
    // A room's properties, keys and values.
    size_t MaxPropertyBytes = size_t{256} << 10;
    // What the transport may hold for one peer: room traffic (events, view states, the plug-in's
    // events) past it is not sent to that peer until it has taken what waits.
    size_t MaxQueuedBytesPerPeer = size_t{4} << 20;
    // Plug-ins run developer signals only in a developer server.
    bool Developer = false;
};

struct ScriptedFailure {
    std::int32_t Code = 0;
    std::string Message;
};

// Faults a test scripts on the server.
struct RoomFaults {
    bool RefuseConnections = false;
    // Nothing is answered and nothing sent while set.
    bool Silent = false;
    std::optional<ScriptedFailure> FailCreate;
    std::optional<ScriptedFailure> FailJoin;
    // Added to each direction.
    std::int32_t LatencyMs = 0;
    // Of the datagrams (ENet) or unreliable packets (in-process) in each direction.
    std::int32_t LossPercentage = 0;
};

// How the server reaches its peers; ENet and the in-process network implement it.
class IRoomServerTransport {
public:
    virtual ~IRoomServerTransport() = default;
    virtual void Send(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes) = 0;
    virtual void Drop(PeerId peer) = 0;
    // Lets the peer go once what was sent to it has left.
    virtual void DropAfterSending(PeerId peer) { Drop(peer); }
    // What was sent to the peer and is still held for it.
    virtual size_t QueuedBytes(PeerId /*peer*/) const { return 0; }
};

// The rooms, actors, property store and relay of the room service, independent of the transport and of
// the clock: every call carries the time in milliseconds.
class RoomServer {
public:
    RoomServer(RoomServerSettings settings, IRoomServerTransport& transport, std::int64_t now);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // A new peer, or 0 when refused; `address` is its IPv4 address (0 for an in-process one).
    PeerId Connect(std::int64_t now, std::uint32_t address = 0);
    void Receive(PeerId peer, std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes,
                 std::int64_t now);
    void Disconnected(PeerId peer, std::int64_t now);
    // Delivers what latency held back and runs the time-to-lives and the plug-ins' ticks.
    void Tick(std::int64_t now);

    // Unknown descriptors fail a create.
    void RegisterPlugin(const std::string& descriptor, RoomPluginFactory factory);
    // Without one, a user id is taken as given (a server without its back-end).
    void SetSessionCheck(std::shared_ptr<IRoomSessionCheck> check) { session_check_ = std::move(check); }

    RoomFaults& Faults() { return faults_; }
    const RoomServerSettings& Settings() const { return settings_; }
    std::int32_t ServerTime(std::int64_t now) const;

    // Drops the peer of a user (every peer of it); false when none is connected.
    bool DropUser(const std::string& user_id, std::int64_t now);
    // Makes the actor the room's master; false when the room or an active actor of that number is missing.
    bool ForceMasterSwitch(const std::string& room, std::int32_t actor, std::int64_t now);

    // What tests read.
    bool HasRoom(const std::string& name) const;
    size_t RoomCount() const { return rooms_.size(); }
    std::optional<platform::room::RoomInfo> RoomState(const std::string& name) const;
    std::int32_t EffectivePlayerTtl(const std::string& name) const;
    size_t PeerCount() const { return peers_.size(); }

private:
    struct Actor {
        std::int32_t number = 0;
        std::string user_id;
        PeerId peer = 0;
        bool inactive = false;
        std::int64_t inactive_since = 0;
    };
    struct Room;
    struct Peer {
        bool authenticated = false;
        std::string user_id;
        std::string room;
        std::int32_t actor = 0;
        std::uint32_t address = 0;
        std::int64_t connected_at = 0;
        // The back-end's check of the session it presented, while it runs.
        std::unique_ptr<IRoomSessionCheck::Call> check;
    };
    struct Packet {
        std::int64_t due;
        bool incoming;
        PeerId peer;
        std::int32_t channel;
        bool reliable;
        std::vector<std::uint8_t> bytes;
    };
    class PluginHost;

    void Process(PeerId peer, std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes,
                 std::int64_t now);
    void Handle(PeerId id, Peer& peer, const platform::room::wire::IRoomMessage& message,
                std::int32_t channel, bool reliable, std::int64_t now);
    void Create(PeerId id, Peer& peer, const platform::room::wire::CreateRoomOp& op, std::int64_t now);
    void Join(PeerId id, Peer& peer, const platform::room::wire::JoinRoomOp& op, std::int64_t now,
              bool creating = false);
    // `asked`: by the client's leave, not by its lost connection.
    void Leave(Peer& peer, bool inactive, std::int64_t now, bool asked);
    void Relay(PeerId id, Peer& peer, const platform::room::wire::RaiseEventOp& op, std::int32_t channel,
               bool reliable, std::int64_t now);
    void ViewData(Peer& peer, const platform::room::wire::ViewDataMessage& message, std::int32_t channel,
                  std::int64_t now);
    void ViewOwnership(PeerId id, Peer& peer, const platform::room::wire::ViewOwnershipOp& op,
                       std::int64_t now);
    void SendTo(PeerId peer, const platform::room::wire::IRoomMessage& message, std::int64_t now,
                std::int32_t channel = platform::room::wire::kOperationsChannel, bool reliable = true);
    void SendResult(PeerId peer, platform::room::wire::RoomOperation op, std::int32_t code,
                    const std::string& message, std::int64_t now);
    void Broadcast(Room& room, const platform::room::wire::IRoomMessage& message, std::int32_t except_actor,
                   std::int64_t now);
    void ActorGone(Room& room, Actor& actor, bool keep_inactive, std::int64_t now, bool asked);
    void ElectMaster(Room& room, std::int64_t now);
    void Authenticated(PeerId id, Peer& peer, std::int64_t now);
    void PollAuthentication(std::int64_t now);
    // Runs a call of the room's plug-in; what it throws fails the room (closed by CloseFailedRooms).
    template <class F>
    void RunPlugin(Room& room, F&& call);
    void FailRoom(Room& room, const std::string& reason);
    void CloseFailedRooms(std::int64_t now);
    // Whether room traffic of that many bytes may be queued for the peer.
    bool HasRoomFor(PeerId peer, size_t bytes) const;
    void Emit(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes,
              std::int64_t now);
    Room* FindRoom(const std::string& name);
    const Room* FindRoom(const std::string& name) const;

    RoomServerSettings settings_;
    IRoomServerTransport& transport_;
    std::int64_t start_;
    std::int64_t now_ = 0;
    RoomFaults faults_;
    std::map<std::string, RoomPluginFactory> plugins_;
    std::map<PeerId, Peer> peers_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
    std::deque<Packet> delayed_;
    PeerId next_peer_ = 1;
    std::shared_ptr<IRoomSessionCheck> session_check_;
    bool failed_rooms_ = false;
    // The record handed to a room's plug-in, kept for its room.
    platform::room::StreamBuffer view_items_;
};

}  // namespace fox::peers::room
