/*
 * Runs the client side of a room session as a state machine, from connecting and authenticating to
 * joining a room, trading events and replicating views. Service is the pump: it polls the link,
 * passes packets through Handle to HandleMessage, then releases delayed sends, asks for the
 * server's time and writes out the views this client owns. Public calls mostly just send an
 * operation and return; the outcome arrives in a later Service call and shows as a state change or
 * a callback. Outgoing messages pass through SendOn, where simulated loss and lag apply. Each way
 * of losing the link ends in LinkLost, which brings the client back to PeerCreated so that it can
 * connect again.
 */
#include "platform/room/RoomClient.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace fox::platform::room {

const char* ToString(ClientState state) {
    switch (state) {
        case ClientState::PeerCreated: return "PeerCreated";
        case ClientState::ConnectingToMaster: return "ConnectingToMaster";
        case ClientState::ConnectedToMaster: return "ConnectedToMaster";
        case ClientState::Joining: return "Joining";
        case ClientState::Joined: return "Joined";
        case ClientState::Leaving: return "Leaving";
        case ClientState::Disconnecting: return "Disconnecting";
        case ClientState::Disconnected: return "Disconnected";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the switch has no
    // default, so compilers can warn when a new state is left out.
    return "Unknown";
}

const char* ToString(ConnectionState state) {
    switch (state) {
        case ConnectionState::Disconnected: return "Disconnected";
        case ConnectionState::Connecting: return "Connecting";
        case ConnectionState::Connected: return "Connected";
        case ConnectionState::Disconnecting: return "Disconnecting";
    }
    return "Unknown";
}

// A steady clock does not jump when the system time is set, which the due times and round trips
// here depend on. Its epoch is arbitrary, so readings mean something only as differences.
RoomClock SteadyRoomClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

namespace {

constexpr std::int64_t kTimeRequestPeriodMs = 1000;
// View data leaves unreliably on the last room channel, away from the signals' channels.
constexpr std::int32_t kViewChannel = kMaxRoomChannels - 1;

}  // namespace

// An empty clock falls back to the steady one; a caller that passes its own controls all timing
// here, lag and serialization included.
RoomClient::RoomClient(std::unique_ptr<IRoomLink> link, RoomClock clock)
    : link_(std::move(link)), clock_(clock ? std::move(clock) : SteadyRoomClock()) {
    SetKeepsRoomFacts(true);
    RefreshRoomFacts();
}

// Closes the link without going through LinkLost, so destruction raises no OnDisconnected.
RoomClient::~RoomClient() {
    if (link_open_) link_->Close();
}

// Only starts the connection. Authentication goes out when Service sees the link's Connected
// event, and the state reaches ConnectedToMaster when its result comes back. The address and ids
// are stored before Open, so they stay available to ReconnectAndRejoin even when Open fails.
bool RoomClient::ConnectToMaster(const std::string& address, std::int32_t port, const std::string& app_id,
                                 const std::string& game_version) {
    if (state_ != ClientState::PeerCreated || link_open_) return false;
    address_ = address;
    port_ = port;
    app_id_ = app_id;
    game_version_ = game_version;
    if (!link_->Open(address, port)) return false;
    link_open_ = true;
    rejoin_pending_ = false;
    SetState(ClientState::ConnectingToMaster);
    connection_ = ConnectionState::Connecting;
    return true;
}

// Does nothing on a client that is already idle, so calling it twice raises OnDisconnected once at
// most.
void RoomClient::Disconnect() {
    if (!link_open_ && state_ == ClientState::PeerCreated) return;
    link_->Close();
    link_open_ = false;
    LinkLost(DisconnectCause::ClientRequest);
}

bool RoomClient::ReconnectAndRejoin() {
    // The last room is remembered from the moment a create or join is sent, and it survives
    // leaving and disconnecting.
    if (last_room_.empty() || address_.empty()) return false;
    if (!ConnectToMaster(address_, port_, app_id_, game_version_)) return false;
    // Set after ConnectToMaster, which clears the flag; the authentication result then sends the
    // rejoin instead of raising OnConnectedToMaster.
    rejoin_pending_ = true;
    return true;
}

// False while Joining although the connection is up: no create, join or room operation is accepted
// until the join is settled.
bool RoomClient::IsConnectedAndReady() const {
    return connection_ == ConnectionState::Connected &&
           (state_ == ClientState::ConnectedToMaster || state_ == ClientState::Joined);
}

// True means the message was handed over, queued, or dropped by the simulated loss; only a closed
// link or a refused immediate send gives false.
bool RoomClient::SendOn(std::int32_t channel, bool reliable, const wire::IRoomMessage& message) {
    if (!link_open_) return false;
    // Taken for the send, so that a send made while it is under way encodes into storage of its own.
    std::vector<std::uint8_t> bytes = std::move(sent_);
    wire::EncodeInto(message, bytes);
    bool sent = true;
    // The client's own simulation loses what leaves unreliably; reliable traffic is resent by the link.
    if (!SimulatedLoss(reliable, settings_.OutgoingLossPercentage)) {
        const std::int32_t lag = settings_.NetworkSimulationEnabled ? settings_.OutgoingLagMs : 0;
        // Once anything waits, everything after it waits too, so that a channel keeps its order.
        if (lag > 0 || !outgoing_.empty())
            outgoing_.push_back(DelayedSend{clock_() + lag, channel, reliable, bytes});
        else
            sent = LinkSend(channel, reliable, bytes);
    }
    // Gives the storage back for the next send; the delayed queue took a copy, so the buffer is
    // free again.
    sent_ = std::move(bytes);
    return sent;
}

// Bytes count when the link accepts them, so a delayed message counts once it leaves and a
// simulated loss not at all.
bool RoomClient::LinkSend(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) {
    if (!link_->Send(channel, reliable, bytes)) return false;
    bytes_sent_ += static_cast<std::int64_t>(bytes.size());
    return true;
}

// The draw is from 0 to 99, so 30 percent loses on 0 to 29, 0 percent loses nothing and 100 loses
// every unreliable packet. The generator has a fixed seed and is drawn from only when a loss is
// possible.
bool RoomClient::SimulatedLoss(bool reliable, std::int32_t percentage) {
    return settings_.NetworkSimulationEnabled && !reliable && percentage > 0 &&
           std::uniform_int_distribution<int>(0, 99)(random_) < percentage;
}

void RoomClient::FlushDelayedSends(std::int64_t now) {
    // Only the front is checked, which keeps the sending order when the lag is lowered: a message
    // due at 1020 behind one due at 1100 leaves at 1100.
    while (link_open_ && !outgoing_.empty() && outgoing_.front().due <= now) {
        const DelayedSend send = std::move(outgoing_.front());
        outgoing_.pop_front();
        LinkSend(send.channel, send.reliable, send.bytes);
    }
}

bool RoomClient::SendOperation(const wire::IRoomMessage& message) {
    return SendOn(wire::kOperationsChannel, true, message);
}

// True means the request is on its way. RoomJoinedMessage completes it through EnterRoom, while a
// failed result returns the state to ConnectedToMaster and raises OnCreateRoomFailed.
bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (state_ != ClientState::ConnectedToMaster) return false;
    wire::CreateRoomOp op;
    op.Name = name;
    op.IsVisible = options.IsVisible;
    op.IsOpen = options.IsOpen;
    op.MaxPlayers = options.MaxPlayers;
    op.PlayerTtl = options.PlayerTtl;
    op.EmptyRoomTtl = options.EmptyRoomTtl;
    op.CleanupCacheOnLeave = options.CleanupCacheOnLeave;
    op.Properties = options.CustomRoomProperties;
    op.Plugins = options.Plugins;
    op.PublishUserId = options.PublishUserId;
    if (!SendOperation(op)) return false;
    last_room_ = name;
    SetState(ClientState::Joining);
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (state_ != ClientState::ConnectedToMaster) return false;
    wire::JoinRoomOp op;
    op.Name = name;
    if (!SendOperation(op)) return false;
    last_room_ = name;
    SetState(ClientState::Joining);
    return true;
}

// Leaves locally as soon as the operation is sent, without waiting for the server. Room messages
// still arriving afterwards are dropped by the InRoom check in HandleMessage.
bool RoomClient::LeaveRoom(bool become_inactive) {
    if (!InRoom()) return false;
    wire::LeaveRoomOp op;
    op.BecomeInactive = become_inactive;
    if (!SendOperation(op)) return false;
    ResetRoom();
    SetState(ClientState::ConnectedToMaster);
    return true;
}

// Changes nothing locally; Room() shows the new master once the server's MasterChangedMessage
// arrives.
bool RoomClient::SetMasterClient(std::int32_t actor_number) {
    if (!InRoom()) return false;
    wire::SetMasterClientOp op;
    op.ActorNumber = actor_number;
    return SendOperation(op);
}

bool RoomClient::RaiseEvent(std::uint8_t code, const std::vector<std::uint8_t>& content,
                            const RaiseEventOptions& options, bool reliable) {
    if (!InRoom()) return false;
    const std::int32_t channels = std::min(settings_.ChannelCount, kMaxRoomChannels);
    // With ChannelCount at 4 and the cap no lower, channels 0 to 3 pass and 4 is refused.
    if (options.SequenceChannel < 0 || options.SequenceChannel >= channels) return false;
    // Encoded before anything else is sent, so one kept record serves every raise.
    raised_.Code = code;
    // Assigning reuses the vector's capacity, so repeated raises of similar size need no new
    // allocation.
    raised_.Content.assign(content.begin(), content.end());
    raised_.TargetActors.assign(options.TargetActors.begin(), options.TargetActors.end());
    return SendOn(options.SequenceChannel, reliable, raised_);
}

std::int32_t RoomClient::ServerTimestamp() const {
    return ServerTimestampAt(clock_());
}

// Adds the local time elapsed since the last time response to the server time it gave. The sum is
// unsigned so that it wraps: 2147483647 plus 1 ms becomes -2147483648 with no signed overflow.
// Compare two timestamps by their wrapped difference, not by size. Gives 0 until a response has
// arrived, and again after the link is lost.
std::int32_t RoomClient::ServerTimestampAt(std::int64_t now) const {
    if (!time_known_) return 0;
    const std::int64_t elapsed = now - server_time_local_;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(server_time_) +
                                     static_cast<std::uint32_t>(elapsed));
}

bool RoomClient::RegisterView(std::int32_t view_id, IRoomObserved* observed) {
    if (observed == nullptr) return false;
    // Registering an id again replaces its observer and forgets its last record, so the next
    // non-empty one is sent. The pointer is not owned: unregister the view before its object goes
    // away. Registrations outlast leaving a room and disconnecting.
    views_[view_id] = View{observed, {}, false};
    return true;
}

void RoomClient::UnregisterView(std::int32_t view_id) {
    views_.erase(view_id);
}

// 0 stands for no recorded owner, the same value the local actor number has outside a room.
std::int32_t RoomClient::ViewOwner(std::int32_t view_id) const {
    auto it = view_owners_.find(view_id);
    return it == view_owners_.end() ? 0 : it->second;
}

// Differs from RequestOwnership only in the Takeover flag. Neither touches view_owners_, so
// serialization follows the new owner only after the server's ViewOwnerMessage.
bool RoomClient::ClaimView(std::int32_t view_id) {
    if (!InRoom()) return false;
    wire::ViewOwnershipOp op;
    op.ViewId = view_id;
    op.Takeover = false;
    return SendOperation(op);
}

bool RoomClient::RequestOwnership(std::int32_t view_id) {
    if (!InRoom()) return false;
    wire::ViewOwnershipOp op;
    op.ViewId = view_id;
    op.Takeover = true;
    return SendOperation(op);
}

void RoomClient::Service() {
    const std::int64_t now = clock_();
    // Refreshed first, so that callbacks raised in this call read a current server time from the
    // kept facts.
    KeptRoomFacts().ServerTime = ServerTimestampAt(now);
    if (link_open_) {
        polled_.clear();
        link_->Poll(polled_);
        for (LinkEvent& e : polled_) {
            // Only packets can be lost; connection events always get through, though the lag below
            // delays them too and so keeps them in order with the packets.
            if (e.kind == LinkEvent::Kind::Packet &&
                SimulatedLoss(e.reliable, settings_.IncomingLossPercentage))
                continue;
            const std::int32_t lag = settings_.NetworkSimulationEnabled ? settings_.IncomingLagMs : 0;
            if (lag > 0 || !incoming_.empty()) {
                // With a lag of 50, an event polled at 1000 is handled by the first Service at or
                // after 1050.
                incoming_.push_back(Delayed{now + lag, std::move(e)});
            } else {
                Handle(e);
                // Handling the event may have closed the link, and the rest of the batch is then
                // dropped.
                if (!link_open_) break;
            }
        }
    }
    while (!incoming_.empty() && incoming_.front().due <= now) {
        // Taken off the queue before it is handled, because handling can reach LinkLost, which
        // clears the queue.
        LinkEvent e = std::move(incoming_.front().event);
        incoming_.pop_front();
        Handle(e);
    }
    FlushDelayedSends(now);
    // Checked after the packets are handled, so a room joined in this call has its views
    // serialized in the same call.
    if (connection_ == ConnectionState::Connected) {
        if (now >= next_time_request_) RequestTime(now);
        if (InRoom()) SerializeViews(now);
    }
}

void RoomClient::RequestTime(std::int64_t now) {
    // Counted from this request whether or not it can be sent, so attempts stay a period apart:
    // one made at 5000 sets the next for 6000.
    next_time_request_ = now + kTimeRequestPeriodMs;
    wire::TimeRequestOp op;
    op.ClientTime = now;
    SendOperation(op);
}

void RoomClient::SerializeViews(std::int64_t now) {
    if (now < next_serialize_) return;
    const std::int32_t rate = settings_.SerializationRate > 0 ? settings_.SerializationRate : 10;
    // A rate of 20 gives 50 ms. The next pass is counted from now, not from the missed due time,
    // so a long pause is not followed by a burst; above 1000 the division gives 0 and every
    // Service call serializes.
    next_serialize_ = now + 1000 / rate;
    for (auto& [id, view] : views_) {
        if (ViewOwner(id) != local_actor_) continue;
        {
            // The stream works directly on scratch_, which ForWriting empties first, so one buffer
            // serves all the views in turn.
            RoomStream stream = RoomStream::ForWriting(scratch_);
            view.observed->OnSerializeView(stream, ViewMessageInfo{local_actor_, id, ServerTimestamp()});
        }
        // Sent only when what was written changed.
        if (scratch_.empty() || (view.written && scratch_ == view.last_written)) continue;
        // Swapping keeps the new record for the next comparison and hands the old one's storage to
        // the next view without copying.
        std::swap(view.last_written, scratch_);
        view.written = true;
        wire::ViewDataMessage message;
        message.ViewId = id;
        wire::ToWire(view.last_written, message.Items);
        SendOn(kViewChannel, false, message);
    }
}

void RoomClient::Handle(const LinkEvent& event) {
    switch (event.kind) {
        case LinkEvent::Kind::Connected: {
            // The transport is up but the state stays ConnectingToMaster until the server answers
            // this operation.
            wire::AuthenticateOp op;
            op.AppId = app_id_;
            op.GameVersion = game_version_;
            op.UserId = auth_.UserId;
            op.Session = auth_.Session;
            SendOperation(op);
            return;
        }
        case LinkEvent::Kind::Disconnected:
            link_open_ = false;
            // A drop before authentication succeeds counts as a failed connect. The cause is
            // chosen before LinkLost resets the state.
            LinkLost(state_ == ClientState::ConnectingToMaster ? DisconnectCause::ConnectFailed
                                                               : DisconnectCause::ServerDropped);
            return;
        case LinkEvent::Kind::Packet: {
            auto message = wire::Decode(event.bytes);
            // A packet that does not decode is dropped and the connection goes on.
            if (message) HandleMessage(*message);
            return;
        }
    }
}

// Operation results, time responses and the join itself are handled first because they can come
// outside a room; everything after the InRoom check needs a joined room.
void RoomClient::HandleMessage(wire::IRoomMessage& message) {
    if (auto* r = dynamic_cast<const wire::OperationResult*>(&message)) {
        switch (r->Operation) {
            case wire::RoomOperation::Authenticate:
                if (state_ != ClientState::ConnectingToMaster) return;
                if (r->ErrorCode != kRoomOk) {
                    link_->Close();
                    link_open_ = false;
                    LinkLost(DisconnectCause::ServerRefused);
                    return;
                }
                connection_ = ConnectionState::Connected;
                SetState(ClientState::ConnectedToMaster);
                // Asked for at once, without waiting for the periodic request, because timestamps
                // read 0 until the first answer.
                RequestTime(clock_());
                if (rejoin_pending_) {
                    rejoin_pending_ = false;
                    wire::JoinRoomOp op;
                    op.Name = last_room_;
                    op.Rejoin = true;
                    SendOperation(op);
                    SetState(ClientState::Joining);
                    return;
                }
                OnConnectedToMaster.Invoke();
                return;
            case wire::RoomOperation::Create:
            case wire::RoomOperation::Join:
            case wire::RoomOperation::Rejoin:
                // Success needs no action here, since RoomJoinedMessage carries the room and
                // finishes the join.
                if (state_ != ClientState::Joining || r->ErrorCode == kRoomOk) return;
                // Set before the failure callbacks, so that a handler can call CreateRoom or
                // JoinRoom right away.
                SetState(ClientState::ConnectedToMaster);
                if (r->Operation == wire::RoomOperation::Rejoin) {
                    // A failed rejoin leaves the client idle, ready for the next attempt.
                    link_->Close();
                    link_open_ = false;
                    LinkLost(DisconnectCause::ServerRefused);
                } else if (r->Operation == wire::RoomOperation::Create) {
                    OnCreateRoomFailed.Invoke(r->ErrorCode, r->Message);
                } else {
                    OnJoinRoomFailed.Invoke(r->ErrorCode, r->Message);
                }
                return;
            // LeaveRoom has already reset the room when it sent the operation.
            case wire::RoomOperation::Leave: return;
            case wire::RoomOperation::Other:
                if (r->ErrorCode != kRoomOk) OnOperationError.Invoke(r->ErrorCode, r->Message);
                return;
        }
        return;
    }
    if (auto* t = dynamic_cast<const wire::TimeResponseMessage*>(&message)) {
        const std::int64_t now = clock_();
        const std::int64_t rtt = now - t->ClientTime;
        if (rtt < 0) return;
        // Assumes the answer took half the round trip. Sent at 1000 and answered at 1080 with
        // server time 5000, it stores 5040 for local time 1080, so a reading at 1100 gives 5060.
        server_time_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(t->ServerTime) +
                                                 static_cast<std::uint32_t>(rtt / 2));
        server_time_local_ = now;
        time_known_ = true;
        RefreshRoomFacts();
        round_trip_ =
            static_cast<std::int32_t>(std::min<std::int64_t>(rtt, std::numeric_limits<std::int32_t>::max()));
        return;
    }
    if (auto* j = dynamic_cast<const wire::RoomJoinedMessage*>(&message)) {
        // A join message that arrives in another state is ignored, so it cannot put the client in
        // a room it is not waiting for.
        if (state_ == ClientState::Joining) EnterRoom(*j);
        return;
    }
    if (!InRoom()) return;
    if (auto* e = dynamic_cast<wire::EventMessage*>(&message)) {
        OnEvent.Invoke(RoomEvent{e->Code, std::move(e->Content), e->Sender});
    } else if (auto* v = dynamic_cast<const wire::ViewDataMessage*>(&message)) {
        auto it = views_.find(v->ViewId);
        // Data for views not registered here is skipped, as is this client's own data if it is
        // sent back.
        if (it == views_.end() || v->Sender == local_actor_) return;
        // Apart from the written record, whose buffer changes hands with the views' last ones.
        if (!wire::FromWire(v->Items, received_)) return;
        RoomStream stream = RoomStream::ForReading(received_);
        it->second.observed->OnSerializeView(stream, ViewMessageInfo{v->Sender, v->ViewId, v->Timestamp});
    } else if (auto* a = dynamic_cast<const wire::ActorChangedMessage*>(&message)) {
        const ActorInfo actor = wire::FromWire(a->Actor);
        // Removing before adding makes the message work as both an arrival and an update, with one
        // entry per actor number; an updated actor moves to the end of the list.
        std::erase_if(room_.Actors, [&](const ActorInfo& x) { return x.ActorNumber == actor.ActorNumber; });
        if (!a->Left) room_.Actors.push_back(actor);
        RefreshRoomFacts();
        if (a->Left) {
            // The list and the facts are already updated when the callbacks run. An actor that
            // turns inactive stays in the list, still counts as a player and raises neither
            // callback.
            OnPlayerLeftRoom.Invoke(actor);
        } else if (!actor.IsInactive) {
            OnPlayerEnteredRoom.Invoke(actor);
        }
    } else if (auto* m = dynamic_cast<const wire::MasterChangedMessage*>(&message)) {
        // A repeated announcement of the same master raises no callback.
        if (room_.MasterClientId == m->ActorNumber) return;
        room_.MasterClientId = m->ActorNumber;
        OnMasterClientSwitched.Invoke(m->ActorNumber);
    } else if (auto* o = dynamic_cast<const wire::ViewOwnerMessage*>(&message)) {
        view_owners_[o->ViewId] = o->Owner;
    }
}

void RoomClient::EnterRoom(const wire::RoomJoinedMessage& joined) {
    room_ = wire::FromWire(joined.Room);
    view_owners_.clear();
    // Ids and owners are paired by position, and the shorter list sets the limit: 3 ids with 2
    // owners record 2 views.
    for (size_t i = 0; i < joined.ViewIds.size() && i < joined.ViewOwners.size(); ++i)
        view_owners_[joined.ViewIds[i]] = joined.ViewOwners[i];
    local_actor_ = joined.ActorNumber;
    // The server's name for the room replaces the requested one, so that a rejoin asks for the
    // room actually entered.
    last_room_ = room_.Name;
    // Comes after room_ is filled, because SetState copies the player count into the kept facts.
    SetState(ClientState::Joined);
    // Makes each owned view send its first non-empty record in this room even if it equals the
    // last one sent in the previous room.
    for (auto& [id, view] : views_) view.written = false;
    OnJoinedRoom.Invoke();
}

// Leaves state_ alone, so InRoom turns false only with the SetState that callers make next. The
// last room's name and the registered views are kept.
void RoomClient::ResetRoom() {
    room_ = RoomInfo{};
    view_owners_.clear();
    local_actor_ = 0;
    RefreshRoomFacts();
}

void RoomClient::SetState(ClientState state) {
    state_ = state;
    RefreshRoomFacts();
}

void RoomClient::RefreshRoomFacts() {
    RoomFacts& facts = KeptRoomFacts();
    facts.InRoom = InRoom();
    facts.PlayerCount = room_.Actors.size();
    facts.ServerTime = ServerTimestamp();
}

// Callers clear link_open_ first, since ConnectToMaster refuses while it is set.
void RoomClient::LinkLost(DisconnectCause cause) {
    // Connecting counts too, so a failed connect also raises OnDisconnected. It is read before the
    // reset below overwrites it.
    const bool was_connected = connection_ != ConnectionState::Disconnected;
    ResetRoom();
    incoming_.clear();
    outgoing_.clear();
    rejoin_pending_ = false;
    time_known_ = false;
    // The peer is fresh again: the next connect starts from here.
    SetState(ClientState::PeerCreated);
    connection_ = ConnectionState::Disconnected;
    // Raised last, when the client is fully idle, so that a handler can call ConnectToMaster or
    // ReconnectAndRejoin directly.
    if (was_connected) OnDisconnected.Invoke(cause);
}

}  // namespace fox::platform::room

FOX_TYPE(fox::platform::room::RoomClient)
