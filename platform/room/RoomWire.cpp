/*
 * Turns room messages into MessagePack packets and back, and converts room, actor and stream
 * values to and from the plain records those messages carry. The macros at the top give each
 * record its codec and each message its number in the union, which Encode and Decode rely on to
 * tell the concrete types apart. Stream items leave through Fill and come back through Unwire, so
 * those two must agree on which field holds which type. No state is kept between calls.
 */
#include "platform/room/RoomWire.h"

#include <exception>
#include <type_traits>
#include <variant>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"

namespace fox::platform::room::wire {

// A new message type needs a record codec here and a case in the union below. The case number
// identifies the type in the packet, so client and server must agree on it; renumbering one makes
// the other side read a different message.
FOX_RECORD_CODEC(WireActor)
FOX_RECORD_CODEC(WireRoom)
FOX_RECORD_CODEC(WireStreamItem)
FOX_RECORD_CODEC(AuthenticateOp)
FOX_RECORD_CODEC(CreateRoomOp)
FOX_RECORD_CODEC(JoinRoomOp)
FOX_RECORD_CODEC(LeaveRoomOp)
FOX_RECORD_CODEC(RaiseEventOp)
FOX_RECORD_CODEC(SetMasterClientOp)
FOX_RECORD_CODEC(TimeRequestOp)
FOX_RECORD_CODEC(ViewDataMessage)
FOX_RECORD_CODEC(ViewOwnershipOp)
FOX_RECORD_CODEC(OperationResult)
FOX_RECORD_CODEC(RoomJoinedMessage)
FOX_RECORD_CODEC(ActorChangedMessage)
FOX_RECORD_CODEC(MasterChangedMessage)
FOX_RECORD_CODEC(EventMessage)
FOX_RECORD_CODEC(TimeResponseMessage)
FOX_RECORD_CODEC(ViewOwnerMessage)
FOX_UNION_CODEC(IRoomMessage, FOX_CASE(0, AuthenticateOp), FOX_CASE(1, CreateRoomOp), FOX_CASE(2, JoinRoomOp),
                FOX_CASE(3, LeaveRoomOp), FOX_CASE(4, RaiseEventOp), FOX_CASE(5, SetMasterClientOp),
                FOX_CASE(6, TimeRequestOp), FOX_CASE(7, ViewDataMessage), FOX_CASE(8, ViewOwnershipOp),
                FOX_CASE(20, OperationResult), FOX_CASE(21, RoomJoinedMessage),
                FOX_CASE(22, ActorChangedMessage), FOX_CASE(23, MasterChangedMessage),
                FOX_CASE(24, EventMessage), FOX_CASE(25, TimeResponseMessage), FOX_CASE(26, ViewOwnerMessage))

namespace {

// Encoding and decoding share this nesting limit. The deepest message shape is a joined room: the
// message holds a room, which holds a list of actors.
MessagePackSerializerOptions WireOptions() {
    MessagePackSerializerOptions options;
    options.MaxDepth = 8;
    return options;
}

}  // namespace

std::vector<std::uint8_t> Encode(const IRoomMessage& message) {
    std::vector<std::uint8_t> out;
    EncodeInto(message, out);
    return out;
}

void EncodeInto(const IRoomMessage& message, std::vector<std::uint8_t>& out) {
    // The union writes the exact run-time type's case; a shared_ptr without ownership lends it.
    std::shared_ptr<const IRoomMessage> lent(std::shared_ptr<void>(), &message);
    out.clear();
    // The lent pointer owns nothing, so it is valid only during this call. The cast drops const
    // just to fit the serializer's parameter type.
    MessagePackSerializer::Serialize(out, std::const_pointer_cast<IRoomMessage>(lent), WireOptions());
}

// Failure always gives null, with the reason in `error` if one was passed; on success `error` is
// left as it was.
std::shared_ptr<IRoomMessage> Decode(std::span<const std::uint8_t> packet, std::string* error) {
    auto fail = [error](const char* what) -> std::shared_ptr<IRoomMessage> {
        if (error) *error = what;
        return nullptr;
    };
    if (packet.empty()) return fail("empty packet");
    // A packet of exactly 1,048,576 bytes still passes.
    if (packet.size() > kMaxPacketBytes) return fail("packet too long");
    try {
        size_t read = 0;
        auto message = MessagePackSerializer::Deserialize<IRoomMessage>(packet, read, WireOptions());
        if (!message) return fail("unknown message");
        // A packet must be one message and nothing more: if 12 bytes arrive and the message ends
        // after 10, the whole packet is refused.
        if (read != packet.size()) return fail("trailing bytes");
        return message;
    } catch (const MessagePackSerializationException& e) {
        if (error) *error = e.what();
        return nullptr;
    } catch (const std::exception& e) {
        // Other standard exceptions, such as a failed allocation, also become a null result
        // instead of reaching the caller.
        if (error) *error = e.what();
        return nullptr;
    }
}

WireActor ToWire(const ActorInfo& a) {
    WireActor w;
    w.ActorNumber = a.ActorNumber;
    w.UserId = a.UserId;
    w.NickName = a.NickName;
    w.IsInactive = a.IsInactive;
    return w;
}

ActorInfo FromWire(const WireActor& a) {
    // The values are matched by position, so they must follow the field order of ActorInfo;
    // swapping the two strings would still compile.
    return ActorInfo{a.ActorNumber, a.UserId, a.NickName, a.IsInactive};
}

WireRoom ToWire(const RoomInfo& room) {
    WireRoom w;
    w.Name = room.Name;
    w.MasterClientId = room.MasterClientId;
    w.MaxPlayers = room.MaxPlayers;
    w.IsOpen = room.IsOpen;
    w.IsVisible = room.IsVisible;
    w.Properties = room.CustomProperties;
    for (const ActorInfo& a : room.Actors) w.Actors.push_back(ToWire(a));
    return w;
}

RoomInfo FromWire(const WireRoom& w) {
    RoomInfo room;
    room.Name = w.Name;
    room.MasterClientId = w.MasterClientId;
    room.MaxPlayers = w.MaxPlayers;
    room.IsOpen = w.IsOpen;
    room.IsVisible = w.IsVisible;
    room.CustomProperties = w.Properties;
    for (const WireActor& a : w.Actors) room.Actors.push_back(FromWire(a));
    return room;
}

namespace {

// One item into its wire form; the kinds of the item's values read the same fields as FromWire.
template <class T>
void Fill(WireStreamItem& w, const T& v) {
    w.Type = static_cast<std::uint8_t>(KindOf<T>());
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool = v;
    } else if constexpr (std::is_same_v<T, float>) {
        w.X = v;
    } else if constexpr (std::is_same_v<T, StreamVector3>) {
        w.X = v.x, w.Y = v.y, w.Z = v.z;
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Text = v;
    } else {
        // Byte, short and int all widen into Int, and the type tag tells Unwire which width to
        // restore: a short of -5 travels as Int -5 tagged Short.
        w.Int = v;
    }
}

// Hands the sink a value of the tagged type, so the sink must accept each of them. Integers are
// narrowed without a range check: Int 300 tagged Byte arrives as 44.
template <class Sink>
bool Unwire(const WireStreamItem& w, Sink&& sink) {
    switch (static_cast<StreamItemType>(w.Type)) {
        case StreamItemType::Bool: sink(w.Bool); return true;
        case StreamItemType::Byte: sink(static_cast<std::uint8_t>(w.Int)); return true;
        case StreamItemType::Short: sink(static_cast<std::int16_t>(w.Int)); return true;
        case StreamItemType::Int: sink(w.Int); return true;
        case StreamItemType::Float: sink(w.X); return true;
        case StreamItemType::Vector3: sink(StreamVector3{w.X, w.Y, w.Z}); return true;
        case StreamItemType::String: sink(w.Text); return true;
    }
    // No case matched the tag, so the sink was not called and its target is unchanged.
    return false;
}

// T must be the type that TypeAt reports for item i, because the result of As is dereferenced
// unchecked.
template <class T>
void FillAt(WireStreamItem& w, const StreamBuffer& items, std::size_t i) {
    Fill(w, *items.As<T>(i));
}

}  // namespace

WireStreamItem ToWire(const StreamItem& item) {
    WireStreamItem w;
    std::visit([&w](const auto& v) { Fill(w, v); }, item);
    return w;
}

bool FromWire(const WireStreamItem& w, StreamItem& item) {
    return Unwire(w, [&item](const auto& v) { item = v; });
}

void ToWire(const StreamBuffer& items, std::vector<WireStreamItem>& wire) {
    wire.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        WireStreamItem& w = wire[i];
        // Slots are reused, so each is reset first; otherwise a Bool written where a String was
        // would still carry the old text.
        w = WireStreamItem{};
        switch (items.TypeAt(i)) {
            case StreamItemType::Bool: FillAt<bool>(w, items, i); break;
            case StreamItemType::Byte: FillAt<std::uint8_t>(w, items, i); break;
            case StreamItemType::Short: FillAt<std::int16_t>(w, items, i); break;
            case StreamItemType::Int: FillAt<std::int32_t>(w, items, i); break;
            case StreamItemType::Float: FillAt<float>(w, items, i); break;
            case StreamItemType::Vector3: FillAt<StreamVector3>(w, items, i); break;
            case StreamItemType::String: FillAt<std::string>(w, items, i); break;
        }
    }
}

bool FromWire(const std::vector<WireStreamItem>& wire, StreamBuffer& items) {
    items.clear();
    items.reserve(wire.size());
    for (const WireStreamItem& w : wire) {
        // Items before the bad one stay in the buffer: an unknown third item of five leaves two,
        // so callers must check the result.
        if (!Unwire(w, [&items](const auto& v) { items.Push(v); })) return false;
    }
    return true;
}

}  // namespace fox::platform::room::wire

FOX_TYPE(fox::platform::room::wire::IRoomMessage)
