#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/room/RoomStream.h"
#include "platform/room/RoomTypes.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::platform::room {

// A component of a view that writes its state into the view's stream on the owner and reads it back on
// the others, at the serialization rate.
class IRoomObserved {
public:
    virtual ~IRoomObserved() = default;
    virtual void OnSerializeView(RoomStream& stream, const ViewMessageInfo& info) = 0;
};

// The least of a room service's realtime client that the match link uses. Serviced once per frame on
// the main thread (Service); every callback runs inside Service or inside the call that caused it.
class IRoomClient {
    FOX_INTERFACE(IRoomClient, "Platform.Room.IRoomClient")

public:
    // Settings apply to the next connect.
    virtual PeerSettings& Settings() = 0;
    virtual AuthenticationValues& AuthValues() = 0;

    virtual bool ConnectToMaster(const std::string& address, std::int32_t port, const std::string& app_id,
                                 const std::string& game_version) = 0;
    virtual void Disconnect() = 0;
    // Back to the last room's server and into the last room as the same actor.
    virtual bool ReconnectAndRejoin() = 0;
    virtual void Service() = 0;

    virtual ClientState State() const = 0;
    virtual ConnectionState Connection() const = 0;
    bool IsConnected() const { return Connection() == ConnectionState::Connected; }
    bool IsConnecting() const { return Connection() == ConnectionState::Connecting; }
    // Connected and able to take an operation (not between a request and its answer to a room op).
    virtual bool IsConnectedAndReady() const = 0;
    virtual bool InRoom() const = 0;
    virtual std::int32_t MaximumTransferUnit() const = 0;

    // What every unit's view asks at every serialization tick: whether the client is in a room, how
    // many players the room lists and the room's clock. Read without a virtual call from a client that
    // keeps them in step with its room (SetKeepsRoomFacts); any other is asked through InRoom, Room and
    // ServerTimestamp.
    struct RoomFacts {
        bool InRoom = false;
        std::size_t PlayerCount = 0;
        // As of the client's last Service, in which it hands the views what it received: the "now" of
        // every record read there. Read once per pass rather than once per unit.
        std::int32_t ServerTime = 0;
    };
    // By reference, so that a caller reads the fields it needs where they are.
    const RoomFacts& Facts() const {
        if (!facts_kept_) [[unlikely]]
            AskForFacts();
        return facts_;
    }

    virtual bool CreateRoom(const std::string& name, const RoomOptions& options) = 0;
    virtual bool JoinRoom(const std::string& name) = 0;
    // Leaves the room; as an inactive player the slot is kept for the room's player time-to-live.
    virtual bool LeaveRoom(bool become_inactive) = 0;

    // The current room (empty when not in one).
    virtual const RoomInfo& Room() const = 0;
    virtual std::int32_t LocalActorNumber() const = 0;
    virtual bool IsMasterClient() const = 0;
    virtual bool SetMasterClient(std::int32_t actor_number) = 0;

    virtual bool RaiseEvent(std::uint8_t code, const std::vector<std::uint8_t>& content,
                            const RaiseEventOptions& options, bool reliable) = 0;

    // The room service's server clock in milliseconds; wraps as a signed 32-bit number.
    virtual std::int32_t ServerTimestamp() const = 0;
    // The last measured round trip to the room server in milliseconds; 0 before the first.
    virtual std::int32_t RoundTripTime() const { return 0; }
    // Every byte the client has handed its link since it was made, headers of its own messages included.
    virtual std::int64_t TotalBytesSent() const { return 0; }

    // Observed views: the owner's components write at the serialization rate, only when what they
    // wrote changed; the others read what the owner wrote.
    virtual bool RegisterView(std::int32_t view_id, IRoomObserved* observed) = 0;
    virtual void UnregisterView(std::int32_t view_id) = 0;
    virtual std::int32_t ViewOwner(std::int32_t view_id) const = 0;
    bool IsMine(std::int32_t view_id) const { return ViewOwner(view_id) == LocalActorNumber(); }
    // Claims a view that has no owner yet (this client writes it from then on).
    virtual bool ClaimView(std::int32_t view_id) = 0;
    // Takes the view over from its owner; the room allows it to the master client only.
    virtual bool RequestOwnership(std::int32_t view_id) = 0;

    rt::Event<> OnConnectedToMaster;
    rt::Event<> OnJoinedLobby;
    rt::Event<> OnJoinedRoom;
    rt::Event<std::int32_t, const std::string&> OnJoinRoomFailed;
    rt::Event<std::int32_t, const std::string&> OnCreateRoomFailed;
    rt::Event<std::int32_t> OnMasterClientSwitched;
    rt::Event<DisconnectCause> OnDisconnected;
    rt::Event<const ActorInfo&> OnPlayerEnteredRoom;
    rt::Event<const ActorInfo&> OnPlayerLeftRoom;
    rt::Event<> OnRoomListUpdate;
    // An operation the server answered with an error (code, message): a refused event, a bad request.
    rt::Event<std::int32_t, const std::string&> OnOperationError;
    rt::Event<const RoomEvent&> OnEvent;

protected:
    // A client that keeps the facts says so, and from then on changes them here with every change of
    // InRoom or Room's players, before any event that tells of it, and keeps ServerTime as above.
    void SetKeepsRoomFacts(bool keeps) { facts_kept_ = keeps; }
    RoomFacts& KeptRoomFacts() { return facts_; }

private:
    // Out of line, so that a caller's check of the kept facts saves no registers for the calls.
    [[gnu::noinline]] void AskForFacts() const {
        facts_ = {InRoom(), Room().Actors.size(), ServerTimestamp()};
    }
    // Refreshed at every look from a client that does not keep them (main thread only, as the client).
    mutable RoomFacts facts_;
    bool facts_kept_ = false;
};

}  // namespace fox::platform::room
