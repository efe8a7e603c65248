#pragma once

// The room service's client-server wire: every packet is one IRoomMessage union value. Events and view
// data travel on the room channel they were raised on; everything else on the operations channel.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/room/RoomStream.h"
#include "platform/room/RoomTypes.h"
#include "runtime/Object.h"

namespace fox::platform::room::wire {

// The largest packet either side decodes; anything longer is refused before it is read.
inline constexpr size_t kMaxPacketBytes = size_t{1} << 20;
// The largest event content the server relays.
inline constexpr size_t kMaxEventContentBytes = size_t{256} << 10;
// The transport's channel for operations, above the room channels.
inline constexpr std::int32_t kOperationsChannel = kMaxRoomChannels;

class IRoomMessage {
    FOX_INTERFACE(IRoomMessage, "Room.IRoomMessage")
    FOX_UNION(IRoomMessage)
};

struct WireActor {
    FOX_STRUCT(WireActor, "Room.WireActor")
    std::int32_t ActorNumber = 0;
    std::string UserId;
    std::string NickName;
    bool IsInactive = false;
    FOX_RECORD(WireActor, FOX_KEY(0, ActorNumber), FOX_KEY(1, UserId), FOX_KEY(2, NickName),
               FOX_KEY(3, IsInactive))
};

struct WireRoom {
    FOX_STRUCT(WireRoom, "Room.WireRoom")
    std::string Name;
    std::int32_t MasterClientId = 0;
    std::int32_t MaxPlayers = 0;
    bool IsOpen = true;
    bool IsVisible = true;
    RoomProperties Properties;
    std::vector<WireActor> Actors;
    FOX_RECORD(WireRoom, FOX_KEY(0, Name), FOX_KEY(1, MasterClientId), FOX_KEY(2, MaxPlayers),
               FOX_KEY(3, IsOpen), FOX_KEY(4, IsVisible), FOX_KEY(5, Properties), FOX_KEY(6, Actors))
};

struct WireStreamItem {
    FOX_STRUCT(WireStreamItem, "Room.WireStreamItem")
    std::uint8_t Type = 0;
    bool Bool = false;
    std::int32_t Int = 0;
    float X = 0, Y = 0, Z = 0;
    std::string Text;
    FOX_RECORD(WireStreamItem, FOX_KEY(0, Type), FOX_KEY(1, Bool), FOX_KEY(2, Int), FOX_KEY(3, X),
               FOX_KEY(4, Y), FOX_KEY(5, Z), FOX_KEY(6, Text))
};

// Client to server.
class AuthenticateOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(AuthenticateOp, "Room.AuthenticateOp", rt::Object, IRoomMessage)
public:
    std::string AppId;
    std::string GameVersion;
    std::string UserId;
    // The user's back-end session, which the server has the back-end check before it takes the user id.
    std::int64_t Session = 0;
    FOX_RECORD(AuthenticateOp, FOX_KEY(0, AppId), FOX_KEY(1, GameVersion), FOX_KEY(2, UserId),
               FOX_KEY(3, Session))
};

class CreateRoomOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(CreateRoomOp, "Room.CreateRoomOp", rt::Object, IRoomMessage)
public:
    std::string Name;
    bool IsVisible = true;
    bool IsOpen = true;
    std::int32_t MaxPlayers = 0;
    std::int32_t PlayerTtl = 0;
    std::int32_t EmptyRoomTtl = 0;
    bool CleanupCacheOnLeave = true;
    RoomProperties Properties;
    std::vector<std::string> Plugins;
    bool PublishUserId = false;
    FOX_RECORD(CreateRoomOp, FOX_KEY(0, Name), FOX_KEY(1, IsVisible), FOX_KEY(2, IsOpen),
               FOX_KEY(3, MaxPlayers), FOX_KEY(4, PlayerTtl), FOX_KEY(5, EmptyRoomTtl),
               FOX_KEY(6, CleanupCacheOnLeave), FOX_KEY(7, Properties), FOX_KEY(8, Plugins),
               FOX_KEY(9, PublishUserId))
};

class JoinRoomOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(JoinRoomOp, "Room.JoinRoomOp", rt::Object, IRoomMessage)
public:
    std::string Name;
    bool Rejoin = false;
    FOX_RECORD(JoinRoomOp, FOX_KEY(0, Name), FOX_KEY(1, Rejoin))
};

class LeaveRoomOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(LeaveRoomOp, "Room.LeaveRoomOp", rt::Object, IRoomMessage)
public:
    bool BecomeInactive = false;
    FOX_RECORD(LeaveRoomOp, FOX_KEY(0, BecomeInactive))
};

class RaiseEventOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(RaiseEventOp, "Room.RaiseEventOp", rt::Object, IRoomMessage)
public:
    std::uint8_t Code = 0;
    std::vector<std::uint8_t> Content;
    std::vector<std::int32_t> TargetActors;  // empty: every other actor
    FOX_RECORD(RaiseEventOp, FOX_KEY(0, Code), FOX_KEY(1, Content), FOX_KEY(2, TargetActors))
};

class SetMasterClientOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(SetMasterClientOp, "Room.SetMasterClientOp", rt::Object, IRoomMessage)
public:
    std::int32_t ActorNumber = 0;
    FOX_RECORD(SetMasterClientOp, FOX_KEY(0, ActorNumber))
};

class TimeRequestOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(TimeRequestOp, "Room.TimeRequestOp", rt::Object, IRoomMessage)
public:
    std::int64_t ClientTime = 0;
    FOX_RECORD(TimeRequestOp, FOX_KEY(0, ClientTime))
};

// A view's state: from its owner to the server, and relayed with the writer as Sender.
class ViewDataMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(ViewDataMessage, "Room.ViewDataMessage", rt::Object, IRoomMessage)
public:
    std::int32_t ViewId = 0;
    std::int32_t Sender = 0;
    std::int32_t Timestamp = 0;
    std::vector<WireStreamItem> Items;
    FOX_RECORD(ViewDataMessage, FOX_KEY(0, ViewId), FOX_KEY(1, Sender), FOX_KEY(2, Timestamp),
               FOX_KEY(3, Items))
};

// Claims an unowned view (Takeover false) or takes an owned one over (the master only).
class ViewOwnershipOp : public rt::Object, public IRoomMessage {
    FOX_CLASS(ViewOwnershipOp, "Room.ViewOwnershipOp", rt::Object, IRoomMessage)
public:
    std::int32_t ViewId = 0;
    bool Takeover = false;
    FOX_RECORD(ViewOwnershipOp, FOX_KEY(0, ViewId), FOX_KEY(1, Takeover))
};

// Server to client.
enum class RoomOperation : std::int32_t {
    Authenticate = 0,
    Create = 1,
    Join = 2,
    Rejoin = 3,
    Leave = 4,
    Other = 5
};

class OperationResult : public rt::Object, public IRoomMessage {
    FOX_CLASS(OperationResult, "Room.OperationResult", rt::Object, IRoomMessage)
public:
    RoomOperation Operation = RoomOperation::Other;
    std::int32_t ErrorCode = 0;
    std::string Message;
    FOX_RECORD(OperationResult, FOX_KEY(0, Operation), FOX_KEY(1, ErrorCode), FOX_KEY(2, Message))
};

class RoomJoinedMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(RoomJoinedMessage, "Room.RoomJoinedMessage", rt::Object, IRoomMessage)
public:
    RoomOperation Operation = RoomOperation::Join;
    std::int32_t ActorNumber = 0;
    WireRoom Room;
    std::vector<std::int32_t> ViewIds;
    std::vector<std::int32_t> ViewOwners;
    FOX_RECORD(RoomJoinedMessage, FOX_KEY(0, Operation), FOX_KEY(1, ActorNumber), FOX_KEY(2, Room),
               FOX_KEY(3, ViewIds), FOX_KEY(4, ViewOwners))
};

class ActorChangedMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(ActorChangedMessage, "Room.ActorChangedMessage", rt::Object, IRoomMessage)
public:
    WireActor Actor;
    bool Left = false;  // removed from the room (else joined, rejoined or gone inactive)
    FOX_RECORD(ActorChangedMessage, FOX_KEY(0, Actor), FOX_KEY(1, Left))
};

class MasterChangedMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(MasterChangedMessage, "Room.MasterChangedMessage", rt::Object, IRoomMessage)
public:
    std::int32_t ActorNumber = 0;
    FOX_RECORD(MasterChangedMessage, FOX_KEY(0, ActorNumber))
};

class EventMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(EventMessage, "Room.EventMessage", rt::Object, IRoomMessage)
public:
    std::uint8_t Code = 0;
    std::vector<std::uint8_t> Content;
    std::int32_t Sender = 0;
    FOX_RECORD(EventMessage, FOX_KEY(0, Code), FOX_KEY(1, Content), FOX_KEY(2, Sender))
};

class TimeResponseMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(TimeResponseMessage, "Room.TimeResponseMessage", rt::Object, IRoomMessage)
public:
    std::int64_t ClientTime = 0;
    std::int32_t ServerTime = 0;
    FOX_RECORD(TimeResponseMessage, FOX_KEY(0, ClientTime), FOX_KEY(1, ServerTime))
};

class ViewOwnerMessage : public rt::Object, public IRoomMessage {
    FOX_CLASS(ViewOwnerMessage, "Room.ViewOwnerMessage", rt::Object, IRoomMessage)
public:
    std::int32_t ViewId = 0;
    std::int32_t Owner = 0;
    FOX_RECORD(ViewOwnerMessage, FOX_KEY(0, ViewId), FOX_KEY(1, Owner))
};

std::vector<std::uint8_t> Encode(const IRoomMessage& message);
// The same into `out`, whose storage is kept for the next message.
void EncodeInto(const IRoomMessage& message, std::vector<std::uint8_t>& out);
// The message of one packet; null when it is too long, undecodable or of no known kind.
std::shared_ptr<IRoomMessage> Decode(std::span<const std::uint8_t> packet, std::string* error = nullptr);

WireActor ToWire(const ActorInfo& actor);
ActorInfo FromWire(const WireActor& actor);
WireRoom ToWire(const RoomInfo& room);
RoomInfo FromWire(const WireRoom& room);
WireStreamItem ToWire(const StreamItem& item);
// False for an item of an unknown type.
bool FromWire(const WireStreamItem& wire, StreamItem& item);
// A whole record, into a list whose room is reused.
void ToWire(const StreamBuffer& items, std::vector<WireStreamItem>& wire);
// False, with `items` cut short, at the first item of an unknown type.
bool FromWire(const std::vector<WireStreamItem>& wire, StreamBuffer& items);

}  // namespace fox::platform::room::wire
