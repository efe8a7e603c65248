#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/room/IRoomClient.h"
#include "platform/room/IRoomLink.h"
#include "platform/room/RoomWire.h"

namespace fox::platform::room {

// Milliseconds of a monotonic clock.
using RoomClock = std::function<std::int64_t()>;
RoomClock SteadyRoomClock();

// The room service's client protocol over any link (ENet, in-process).
class RoomClient final : public rt::Object, public IRoomClient {
    FOX_CLASS(RoomClient, "Platform.Room.RoomClient", rt::Object, IRoomClient)

public:
    RoomClient(std::unique_ptr<IRoomLink> link, RoomClock clock);
    ~RoomClient() override;

    PeerSettings& Settings() override { return settings_; }
    AuthenticationValues& AuthValues() override { return auth_; }

    bool ConnectToMaster(const std::string& address, std::int32_t port, const std::string& app_id,
                         const std::string& game_version) override;
    void Disconnect() override;
    bool ReconnectAndRejoin() override;
    void Service() override;

    ClientState State() const override { return state_; }
    ConnectionState Connection() const override { return connection_; }
    bool IsConnectedAndReady() const override;
    bool InRoom() const override { return state_ == ClientState::Joined; }
    std::int32_t MaximumTransferUnit() const override { return link_->Mtu(); }

    bool CreateRoom(const std::string& name, const RoomOptions& options) override;
    bool JoinRoom(const std::string& name) override;
    bool LeaveRoom(bool become_inactive) override;

    const RoomInfo& Room() const override { return room_; }
    std::int32_t LocalActorNumber() const override { return local_actor_; }
    bool IsMasterClient() const override { return InRoom() && room_.MasterClientId == local_actor_; }
    bool SetMasterClient(std::int32_t actor_number) override;

    bool RaiseEvent(std::uint8_t code, const std::vector<std::uint8_t>& content,
                    const RaiseEventOptions& options, bool reliable) override;
    std::int32_t ServerTimestamp() const override;
    std::int32_t RoundTripTime() const override { return round_trip_; }
    std::int64_t TotalBytesSent() const override { return bytes_sent_; }

    bool RegisterView(std::int32_t view_id, IRoomObserved* observed) override;
    void UnregisterView(std::int32_t view_id) override;
    std::int32_t ViewOwner(std::int32_t view_id) const override;
    bool RequestOwnership(std::int32_t view_id) override;

    bool ClaimView(std::int32_t view_id) override;

private:
    struct View {
        IRoomObserved* observed = nullptr;
        StreamBuffer last_written;
        bool written = false;
    };
    struct Delayed {
        std::int64_t due;
        LinkEvent event;
    };
    struct DelayedSend {
        std::int64_t due;
        std::int32_t channel;
        bool reliable;
        std::vector<std::uint8_t> bytes;
    };

    bool SendOperation(const wire::IRoomMessage& message);
    bool SendOn(std::int32_t channel, bool reliable, const wire::IRoomMessage& message);
    bool LinkSend(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes);
    // Whether the simulation loses this packet: only unreliable ones, only while it is on.
    bool SimulatedLoss(bool reliable, std::int32_t percentage);
    void FlushDelayedSends(std::int64_t now);
    void Handle(const LinkEvent& event);
    // The message is the client's own, decoded for this call: an event's content moves on from it.
    void HandleMessage(wire::IRoomMessage& message);
    void EnterRoom(const wire::RoomJoinedMessage& joined);
    void LinkLost(DisconnectCause cause);
    void ResetRoom();
    // Every change of the state and of the room's players goes through these, so that the kept room
    // facts never lag.
    void SetState(ClientState state);
    void RefreshRoomFacts();
    void SerializeViews(std::int64_t now);
    void RequestTime(std::int64_t now);
    // The room's clock at a time of the local one.
    std::int32_t ServerTimestampAt(std::int64_t now) const;

    std::unique_ptr<IRoomLink> link_;
    RoomClock clock_;
    PeerSettings settings_;
    AuthenticationValues auth_;
    ClientState state_ = ClientState::PeerCreated;
    ConnectionState connection_ = ConnectionState::Disconnected;
    bool link_open_ = false;
    bool rejoin_pending_ = false;
    std::string address_, app_id_, game_version_;
    std::int32_t port_ = 0;
    std::string last_room_;
    RoomInfo room_;
    std::int32_t local_actor_ = 0;
    std::map<std::int32_t, View> views_;
    // The records being written and read, kept for their room.
    StreamBuffer scratch_;
    StreamBuffer received_;
    std::map<std::int32_t, std::int32_t> view_owners_;
    std::deque<Delayed> incoming_;
    std::deque<DelayedSend> outgoing_;
    std::int64_t bytes_sent_ = 0;
    std::int64_t next_serialize_ = 0;
    std::int64_t next_time_request_ = 0;
    bool time_known_ = false;
    std::int32_t server_time_ = 0;
    std::int32_t round_trip_ = 0;
    std::int64_t server_time_local_ = 0;
    std::mt19937 random_{0x5eed};
    std::vector<LinkEvent> polled_;
    // Kept from one send to the next for their storage: the last raised event and the last encoding.
    wire::RaiseEventOp raised_;
    std::vector<std::uint8_t> sent_;
};

}  // namespace fox::platform::room
