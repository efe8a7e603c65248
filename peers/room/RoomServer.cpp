/*
 * Runs rooms for connected peers: it authenticates them, lets them create, join and leave rooms,
 * relays their events and view state, and calls the rooms' plug-ins. The transport side drives it
 * through Connect, Receive, Tick and Disconnected, whose time now_ keeps for plug-in calls that
 * carry none. Incoming bytes pass through Process and Handle to one operation; replies leave
 * through Emit, which may hold them in the same delay queue as incoming packets. A failing plug-in
 * only marks its room, and CloseFailedRooms removes marked rooms later, when no caller still holds
 * a reference to them.
 */
#include "peers/room/RoomServer.h"

#include <algorithm>
#include <exception>
#include <span>

#include "core/logging/ConsoleLog.h"

namespace fox::peers::room {

namespace wire = platform::room::wire;
using platform::room::ActorInfo;
using platform::room::RoomInfo;

// Lives on the heap behind a unique_ptr in rooms_, so the reference its PluginHost keeps stays
// valid when that pointer is moved. Actors that may still return stay in the actors list, marked
// inactive and with peer 0.
struct RoomServer::Room {
    std::string name;
    bool is_open = true;
    bool is_visible = true;
    std::int32_t max_players = 0;
    std::int32_t player_ttl = 0;
    std::int32_t empty_ttl = 0;
    platform::room::RoomProperties properties;
    std::vector<Actor> actors;
    // Only counts up, so a number is not given to a second actor of the room, and 0 stays free to
    // mean nobody.
    std::int32_t next_actor = 1;
    std::int32_t master = 0;
    // Set when the last active actor goes and cleared when one enters; the room's empty
    // time-to-live is counted from it.
    std::optional<std::int64_t> empty_since;
    PeerId creator = 0;
    // Why its plug-in failed; the room closes at the end of the server's current step.
    std::string failure;
    // From view id to the owner's actor number. An entry stays when its owner leaves, until the
    // master takes the view over; as actor numbers are not reused, a newcomer cannot match an old
    // entry.
    std::map<std::int32_t, std::int32_t> view_owners;
    std::unique_ptr<IRoomPlugin> plugin;
    // Declared after plugin and so destroyed before it: a plug-in's destructor must not use the
    // host.
    std::unique_ptr<PluginHost> host;

    Actor* Find(std::int32_t number) {
        for (Actor& a : actors) {
            if (a.number == number) return &a;
        }
        return nullptr;
    }
    Actor* Active(std::int32_t number) {
        Actor* a = Find(number);
        return a && !a->inactive ? a : nullptr;
    }
    bool HasActive() const {
        return std::any_of(actors.begin(), actors.end(), [](const Actor& a) { return !a.inactive; });
    }
};

class RoomServer::PluginHost final : public IRoomPluginHost {
public:
    PluginHost(RoomServer& server, Room& room) : server_(server), room_(room) {}
    const std::string& RoomName() const override { return room_.name; }
    const platform::room::RoomProperties& Properties() const override { return room_.properties; }
    const std::vector<ActorInfo>& Actors() const override {
        // The plug-in asks at every event, and again while it walks the list: the kept list is written
        // only where the room changed since, so a walk in progress reads what it read before.
        actors_.resize(room_.actors.size());
        for (std::size_t i = 0; i < room_.actors.size(); ++i) {
            const Actor& a = room_.actors[i];
            ActorInfo& info = actors_[i];
            if (info.ActorNumber != a.number) info.ActorNumber = a.number;
            if (info.UserId != a.user_id) info.UserId = a.user_id;
            if (info.IsInactive != a.inactive) info.IsInactive = a.inactive;
        }
        return actors_;
    }
    // Inactive actors are skipped even when they are named as targets. The message is encoded when
    // the first receiver is found and the same bytes serve the others, so an event with no
    // receiver costs no encoding.
    void RaiseEvent(const std::vector<std::int32_t>& targets, std::uint8_t code,
                    const std::vector<std::uint8_t>& content, std::int32_t channel, bool reliable) override {
        wire::EventMessage message;
        message.Code = code;
        message.Content = content;
        message.Sender = platform::room::kServerActor;
        std::vector<std::uint8_t> bytes;
        for (const Actor& a : room_.actors) {
            if (a.inactive) continue;
            if (!targets.empty() && std::find(targets.begin(), targets.end(), a.number) == targets.end())
                continue;
            if (bytes.empty()) bytes = wire::Encode(message);
            // A peer whose queue is full misses this event, reliable or not; the other receivers
            // still get it.
            if (server_.HasRoomFor(a.peer, bytes.size()))
                server_.Emit(a.peer, channel, reliable, bytes, server_.now_);
        }
    }
    // The plug-in interface passes no time, so the time of the server's current step is used.
    std::int32_t ServerTime() const override { return server_.ServerTime(server_.now_); }
    std::int32_t MasterClientId() const override { return room_.master; }
    bool Developer() const override { return server_.settings_.Developer; }
    // Only marks the room, since the plug-in that calls this is still running inside it; the room
    // is removed after the call has returned.
    void Fail(const std::string& reason) override { server_.FailRoom(room_, reason); }

private:
    RoomServer& server_;
    Room& room_;
    mutable std::vector<ActorInfo> actors_;
};

namespace {

wire::WireActor ToWire(std::int32_t number, const std::string& user, bool inactive) {
    return wire::ToWire(ActorInfo{number, user, {}, inactive});
}

// A client's time-to-live: 0 keeps nothing, a negative one asks for ever; both ends are bounded.
std::int32_t ClampTtl(std::int32_t asked, std::int32_t limit) {
    // With a limit of 60000, an asked -1 or 90000 gives 60000, while 0 and 5000 stay as they are.
    if (asked < 0 || asked > limit) return limit;
    return asked;
}

// Counts the bytes of keys and values alone, so a key of 4 bytes with a value of 10 adds 14.
size_t PropertyBytes(const platform::room::RoomProperties& properties) {
    size_t bytes = 0;
    for (const auto& [key, value] : properties) bytes += key.size() + value.size();
    return bytes;
}

}  // namespace

RoomServer::RoomServer(RoomServerSettings settings, IRoomServerTransport& transport, std::int64_t now)
    : settings_(settings), transport_(transport), start_(now), now_(now) {}

// Defaulted here, where Room is a complete type, because the unique_ptrs to rooms must be able to
// delete it.
RoomServer::~RoomServer() = default;

// Added as unsigned numbers so that the clock wraps instead of overflowing: with ClockStart at
// 2147483647, one millisecond later the result is -2147483648. Code that compares two server times
// must allow for the wrap.
std::int32_t RoomServer::ServerTime(std::int64_t now) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(settings_.ClockStart) +
                                     static_cast<std::uint32_t>(now - start_));
}

// Registering a descriptor again replaces its factory for rooms made from then on; existing rooms
// keep the plug-in they have.
void RoomServer::RegisterPlugin(const std::string& descriptor, RoomPluginFactory factory) {
    plugins_[descriptor] = std::move(factory);
}

// Returns 0 when the connection is refused, either by the fault switch, by the total number of
// peers or by the number from the same address. The caller must then end the connection itself, as
// nothing is kept for it here.
PeerId RoomServer::Connect(std::int64_t now, std::uint32_t address) {
    now_ = now;
    if (faults_.RefuseConnections || static_cast<std::int32_t>(peers_.size()) >= settings_.MaxPeers) return 0;
    const auto same = std::count_if(peers_.begin(), peers_.end(),
                                    [address](const auto& p) { return p.second.address == address; });
    if (same >= settings_.MaxPeersPerAddress) return 0;
    PeerId id = next_peer_++;
    // 0 stands for no peer throughout the server, so the counter steps over it when it wraps.
    if (id == 0) id = next_peer_++;
    Peer& peer = peers_[id];
    peer.address = address;
    peer.connected_at = now;
    return id;
}

void RoomServer::Receive(PeerId peer, std::int32_t channel, bool reliable,
                         std::span<const std::uint8_t> bytes, std::int64_t now) {
    now_ = now;
    if (faults_.Silent) return;
    // While older packets still wait, a new one has to queue behind them even if the latency is
    // back at 0; otherwise it would overtake them.
    if (faults_.LatencyMs > 0 || !delayed_.empty()) {
        std::int64_t due = now + std::max(faults_.LatencyMs, 0);
        // Keeps the queue sorted by due time, which lets Tick look at the front alone. With 200 ms
        // of latency at time 1000 a packet is due at 1200; if the latency then falls to 50, one
        // that comes at 1010 is also due at 1200, not at 1060.
        if (!delayed_.empty()) due = std::max(due, delayed_.back().due);
        delayed_.push_back(Packet{due, true, peer, channel, reliable, {bytes.begin(), bytes.end()}});
        return;
    }
    Process(peer, channel, reliable, bytes, now);
    // Closing waits until Process has returned, because the handlers below it hold references to
    // the peer and its room.
    CloseFailedRooms(now);
}

// The way out for both replies and relayed traffic. It shares the delay queue with Receive, so
// under latency a request waits once on its way in and its reply once more on its way out.
void RoomServer::Emit(PeerId peer, std::int32_t channel, bool reliable, std::vector<std::uint8_t> bytes,
                      std::int64_t now) {
    if (faults_.Silent) return;
    if (faults_.LatencyMs > 0 || !delayed_.empty()) {
        std::int64_t due = now + std::max(faults_.LatencyMs, 0);
        if (!delayed_.empty()) due = std::max(due, delayed_.back().due);
        delayed_.push_back(Packet{due, false, peer, channel, reliable, std::move(bytes)});
        return;
    }
    transport_.Send(peer, channel, reliable, std::move(bytes));
}

// The order within a tick matters: due packets first, then the timers of actors and rooms, then
// failed rooms, then session checks. A rejoin that is due now is therefore handled before the
// actor it wants back can expire.
void RoomServer::Tick(std::int64_t now) {
    now_ = now;
    while (!delayed_.empty() && delayed_.front().due <= now) {
        // Taken out of the queue before it is handled, because handling it can append replies to
        // the same queue.
        Packet p = std::move(delayed_.front());
        delayed_.pop_front();
        // The peer may have gone while its packet waited; packets in both directions are then
        // discarded.
        if (!peers_.contains(p.peer)) continue;
        if (p.incoming) {
            Process(p.peer, p.channel, p.reliable, p.bytes, now);
            CloseFailedRooms(now);
        } else {
            transport_.Send(p.peer, p.channel, p.reliable, std::move(p.bytes));
        }
    }
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        Room& room = *it->second;
        for (size_t i = 0; i < room.actors.size();) {
            Actor& a = room.actors[i];
            if (a.inactive && now - a.inactive_since >= room.player_ttl) {
                // The message and the number are copied out before the erase, which leaves the
                // reference to this actor pointing at something else. The index then stays put, as
                // the next actor has moved into this place.
                wire::ActorChangedMessage gone;
                gone.Actor = ToWire(a.number, a.user_id, true);
                gone.Left = true;
                const std::int32_t number = a.number;
                room.actors.erase(room.actors.begin() + static_cast<std::ptrdiff_t>(i));
                Broadcast(room, gone, 0, now);
                RunPlugin(room, [&](IRoomPlugin& p) { p.OnActorLeft(*room.host, number, false, false); });
            } else {
                ++i;
            }
        }
        // With an empty time-to-live of 0 the room goes at the first tick after its last active
        // actor left. Inactive actors do not keep it alive, even if their own time has not run
        // out.
        if (room.empty_since && now - *room.empty_since >= room.empty_ttl) {
            it = rooms_.erase(it);
            continue;
        }
        RunPlugin(room, [&](IRoomPlugin& p) { p.OnTick(*room.host); });
        ++it;
    }
    // Runs after the walk over rooms_, since it erases from that map.
    CloseFailedRooms(now);
    PollAuthentication(now);
}

// Looks at each peer that is not yet authenticated. The verdict is read before the deadline is
// tested, so a valid answer that is seen on the deadline's own tick still lets the peer in. A peer
// that never asked to authenticate is dropped at the same deadline.
void RoomServer::PollAuthentication(std::int64_t now) {
    std::vector<PeerId> late;
    for (auto& [id, peer] : peers_) {
        if (peer.authenticated) continue;
        if (peer.check) {
            const auto verdict = peer.check->Poll();
            if (verdict == IRoomSessionCheck::Verdict::Valid) {
                peer.check.reset();
                Authenticated(id, peer, now);
                continue;
            }
            if (verdict == IRoomSessionCheck::Verdict::Refused) {
                // One check per connection: the peer is dropped at its deadline.
                peer.check.reset();
                SendResult(id, wire::RoomOperation::Authenticate, platform::room::kNotAuthenticated,
                           "session refused", now);
                continue;
            }
        }
        // Late peers are only collected here, because Disconnected erases them from the map being
        // walked.
        if (now - peer.connected_at >= settings_.AuthenticationDeadlineMs) late.push_back(id);
    }
    for (PeerId id : late) {
        // The transports do not report a drop the server asked for, so the server has to end the
        // peer itself.
        transport_.Drop(id);
        Disconnected(id, now);
    }
}

// The gate for calls into a plug-in: nothing is called when the room has none or has already
// failed, and an exception becomes a failure of this room instead of reaching the server's caller.
// As the call may not happen, a caller that wants a result from it must set a default first, as
// Join does with admitted.
template <class F>
void RoomServer::RunPlugin(Room& room, F&& call) {
    if (!room.plugin || !room.failure.empty()) return;
    try {
        call(*room.plugin);
    } catch (const std::exception& e) {
        FailRoom(room, e.what());
    } catch (...) {
        FailRoom(room, "an unknown exception");
    }
}

void RoomServer::FailRoom(Room& room, const std::string& reason) {
    // The first reason is kept; later failures of the same room are often only its consequences
    // and are not logged.
    if (!room.failure.empty()) return;
    // A non-empty failure is what marks the room as failed, so an empty reason has to be replaced.
    room.failure = reason.empty() ? "no reason given" : reason;
    failed_rooms_ = true;
    core::ConsoleLog::LogError("Room server: room " + room.name + " failed: " + room.failure);
}

void RoomServer::CloseFailedRooms(std::int64_t now) {
    if (!failed_rooms_) return;
    // Cleared before the work, because Disconnected below calls this method again; that inner call
    // then returns at once.
    failed_rooms_ = false;
    std::vector<std::unique_ptr<Room>> closed;
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        if (it->second->failure.empty()) {
            ++it;
            continue;
        }
        // Moved out instead of destroyed, so that the actors and the reason can still be read
        // below while the room can no longer be found by name.
        closed.push_back(std::move(it->second));
        it = rooms_.erase(it);
    }
    // Its actors hear why and are let go; the server and its other rooms go on.
    for (const auto& room : closed) {
        for (const Actor& a : room->actors) {
            auto peer = peers_.find(a.peer);
            if (a.inactive || peer == peers_.end()) continue;
            SendResult(a.peer, wire::RoomOperation::Other, platform::room::kRoomFailed,
                       "room " + room->name + " failed: " + room->failure, now);
            // With its room cleared, the peer does not pass through Leave in Disconnected, so the
            // failed plug-in is not called and no leave messages are sent. The drop is the kind
            // that lets the transport first send what it holds.
            peer->second.room.clear();
            peer->second.actor = 0;
            transport_.DropAfterSending(a.peer);
            Disconnected(a.peer, now);
        }
    }
}

// Tested for events and view data only; results and room notices go out whatever the queue holds.
// With a limit of 1000 and 900 bytes queued, a message of 100 still fits and one of 101 does not.
bool RoomServer::HasRoomFor(PeerId peer, size_t bytes) const {
    return transport_.QueuedBytes(peer) + bytes <= settings_.MaxQueuedBytesPerPeer;
}

// Bytes from an unknown peer are ignored without an answer, while a malformed message is answered
// with the decoder's error and leaves the connection open.
void RoomServer::Process(PeerId id, std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes,
                         std::int64_t now) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    std::string error;
    auto message = wire::Decode(bytes, &error);
    if (!message) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kInvalidOperation,
                   "malformed operation: " + error, now);
        return;
    }
    Handle(id, it->second, *message, channel, reliable, now);
}

// Tries the operation types one after another. Authentication comes first, as it is the one
// operation open to a peer that is not yet authenticated.
void RoomServer::Handle(PeerId id, Peer& peer, const wire::IRoomMessage& message, std::int32_t channel,
                        bool reliable, std::int64_t now) {
    if (auto* auth = dynamic_cast<const wire::AuthenticateOp*>(&message)) {
        // The user id stays set after a refused check, so the third test also stops a second
        // attempt on the same connection. An attempt without a session sets no id and may be
        // repeated.
        if (peer.authenticated || peer.check || !peer.user_id.empty()) {
            SendResult(id, wire::RoomOperation::Authenticate, platform::room::kInvalidOperation,
                       "already authenticated", now);
            return;
        }
        if (!session_check_) {
            // The name may not stay empty, because Join recognises a returning user by it: two
            // unnamed peers would count as one user. Peer 7 without a name becomes "peer-7".
            peer.user_id = auth->UserId.empty() ? "peer-" + std::to_string(id) : auth->UserId;
            Authenticated(id, peer, now);
            return;
        }
        // The user is who the back-end says the session belongs to; answered on a later tick.
        if (auth->UserId.empty() || auth->Session == 0) {
            SendResult(id, wire::RoomOperation::Authenticate, platform::room::kNotAuthenticated, "no session",
                       now);
            return;
        }
        peer.user_id = auth->UserId;
        peer.check = session_check_->Check(auth->UserId, auth->Session);
        return;
    }
    if (!peer.authenticated) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kNotAuthenticated, "not authenticated",
                   now);
        return;
    }
    if (auto* t = dynamic_cast<const wire::TimeRequestOp*>(&message)) {
        wire::TimeResponseMessage r;
        r.ClientTime = t->ClientTime;
        r.ServerTime = ServerTime(now);
        SendTo(id, r, now);
    } else if (auto* c = dynamic_cast<const wire::CreateRoomOp*>(&message)) {
        Create(id, peer, *c, now);
    } else if (auto* j = dynamic_cast<const wire::JoinRoomOp*>(&message)) {
        Join(id, peer, *j, now);
    } else if (auto* l = dynamic_cast<const wire::LeaveRoomOp*>(&message)) {
        if (peer.room.empty()) {
            SendResult(id, wire::RoomOperation::Leave, platform::room::kNotInRoom, "not in a room", now);
            return;
        }
        Leave(peer, l->BecomeInactive, now, true);
        SendResult(id, wire::RoomOperation::Leave, platform::room::kRoomOk, {}, now);
    } else if (auto* e = dynamic_cast<const wire::RaiseEventOp*>(&message)) {
        Relay(id, peer, *e, channel, reliable, now);
        // Relay drops an oversized event silently, so the sender gets its answer here.
        if (e->Content.size() > wire::kMaxEventContentBytes)
            SendResult(id, wire::RoomOperation::Other, platform::room::kEventTooLarge, "event too large",
                       now);
    } else if (auto* m = dynamic_cast<const wire::SetMasterClientOp*>(&message)) {
        // A peer outside any room has an empty room name, which finds nothing because Create
        // refuses empty names.
        Room* room = FindRoom(peer.room);
        if (room == nullptr || room->master != peer.actor || room->Active(m->ActorNumber) == nullptr) {
            SendResult(id, wire::RoomOperation::Other, platform::room::kNotAllowed, "master switch refused",
                       now);
            return;
        }
        // Only the current master gets this far, and only for an active actor. The broadcast also
        // goes to the old master and serves as its confirmation.
        room->master = m->ActorNumber;
        wire::MasterChangedMessage changed;
        changed.ActorNumber = room->master;
        Broadcast(*room, changed, 0, now);
    } else if (auto* v = dynamic_cast<const wire::ViewDataMessage*>(&message)) {
        ViewData(peer, *v, channel, now);
    } else if (auto* o = dynamic_cast<const wire::ViewOwnershipOp*>(&message)) {
        ViewOwnership(id, peer, *o, now);
    } else {
        SendResult(id, wire::RoomOperation::Other, platform::room::kInvalidOperation, "not an operation",
                   now);
    }
}

void RoomServer::Authenticated(PeerId id, Peer& peer, std::int64_t now) {
    peer.authenticated = true;
    SendResult(id, wire::RoomOperation::Authenticate, platform::room::kRoomOk, {}, now);
}

// Makes a room and puts its creator in it. The limits and the plug-in name are tested before
// anything is built, so a refusal up to there leaves nothing to undo; later failures erase the
// room again.
void RoomServer::Create(PeerId id, Peer& peer, const wire::CreateRoomOp& op, std::int64_t now) {
    auto fail = [&](std::int32_t code, const std::string& text) {
        SendResult(id, wire::RoomOperation::Create, code, text, now);
    };
    if (!peer.room.empty()) return fail(platform::room::kInvalidOperation, "already in a room");
    if (op.Name.empty()) return fail(platform::room::kInvalidOperation, "room name is empty");
    if (faults_.FailCreate) return fail(faults_.FailCreate->Code, faults_.FailCreate->Message);
    if (HasRoom(op.Name)) return fail(platform::room::kRoomExists, "room " + op.Name + " exists");
    if (static_cast<std::int32_t>(rooms_.size()) >= settings_.MaxRooms)
        return fail(platform::room::kServerFull, "too many rooms");
    // Counts the rooms this connection made that still exist, including those it has since left.
    const auto made =
        std::count_if(rooms_.begin(), rooms_.end(), [id](const auto& r) { return r.second->creator == id; });
    if (made >= settings_.MaxRoomsPerPeer)
        return fail(platform::room::kServerFull, "too many rooms of this peer");
    if (PropertyBytes(op.Properties) > settings_.MaxPropertyBytes)
        return fail(platform::room::kServerFull,
                    "room properties over " + std::to_string(settings_.MaxPropertyBytes) + " bytes");
    RoomPluginFactory factory;
    if (!op.Plugins.empty()) {
        auto plugin = plugins_.find(op.Plugins.front());
        // A room takes at most one plug-in, and its name must be registered.
        if (op.Plugins.size() > 1 || plugin == plugins_.end())
            return fail(platform::room::kUnknownPlugin, "unknown plug-in " + op.Plugins.front());
        factory = plugin->second;
    }
    auto room = std::make_unique<Room>();
    room->name = op.Name;
    room->is_open = op.IsOpen;
    room->is_visible = op.IsVisible;
    room->max_players = std::max(op.MaxPlayers, 0);
    room->player_ttl = ClampTtl(op.PlayerTtl, settings_.MaxPlayerTtlMs);
    room->empty_ttl = ClampTtl(op.EmptyRoomTtl, settings_.MaxEmptyRoomTtlMs);
    room->properties = op.Properties;
    room->creator = id;
    room->host = std::make_unique<PluginHost>(*this, *room);
    Room& r = *room;
    // The room has to be in the map before Join, which finds it by name. Moving the pointer does
    // not move the room, so r and the host's reference stay good.
    rooms_[op.Name] = std::move(room);
    if (factory) {
        try {
            r.plugin = factory();
        } catch (const std::exception& e) {
            FailRoom(r, e.what());
        }
        RunPlugin(r, [&](IRoomPlugin& p) { p.OnCreated(*r.host); });
    }
    if (!r.failure.empty()) {
        // Copied first, because the erase destroys the room that holds the text.
        const std::string reason = "room failed: " + r.failure;
        rooms_.erase(op.Name);
        return fail(platform::room::kRoomFailed, reason);
    }
    wire::JoinRoomOp join;
    join.Name = op.Name;
    // Joining as creator labels the answer as Create and passes over the simulated join failure.
    Join(id, peer, join, now, true);
    // A room its creator could not enter is kept for no one.
    if (peer.room != op.Name) rooms_.erase(op.Name);
}

// Lets a peer in as a new actor or gives it back its inactive one. Nothing is changed until the
// tests have passed; then the others are told, the master is settled, the peer gets its reply and
// the plug-in hears of it last.
void RoomServer::Join(PeerId id, Peer& peer, const wire::JoinRoomOp& op, std::int64_t now, bool creating) {
    const auto operation = op.Rejoin ? wire::RoomOperation::Rejoin : wire::RoomOperation::Join;
    const auto result_op = creating ? wire::RoomOperation::Create : operation;
    auto fail = [&](std::int32_t code, const std::string& text) {
        SendResult(id, result_op, code, text, now);
    };
    if (!peer.room.empty()) return fail(platform::room::kInvalidOperation, "already in a room");
    if (!creating && faults_.FailJoin) return fail(faults_.FailJoin->Code, faults_.FailJoin->Message);
    Room* room = FindRoom(op.Name);
    if (room == nullptr) return fail(platform::room::kRoomNotFound, "room " + op.Name + " not found");
    Actor* actor = nullptr;
    // The match is by user and not by connection, so a user who reconnects gets the old actor
    // number back, even with a plain join.
    for (Actor& a : room->actors) {
        if (a.user_id == peer.user_id) actor = &a;
    }
    if (actor != nullptr && !actor->inactive)
        return fail(platform::room::kUserAlreadyInRoom, "user already in room");
    bool admitted = true;
    RunPlugin(*room, [&](IRoomPlugin& p) { admitted = p.Admits(*room->host, peer.user_id); });
    if (!room->failure.empty()) return fail(platform::room::kRoomFailed, "room failed: " + room->failure);
    if (!admitted) return fail(platform::room::kNotAllowed, "not a player of this room");
    // These tests are for newcomers; a returning actor enters a closed or full room. Inactive
    // actors keep their place: with a maximum of 4, three active actors and one inactive, a new
    // user is refused.
    if (actor == nullptr) {
        if (op.Rejoin) return fail(platform::room::kNotAllowed, "no inactive actor to rejoin");
        if (!room->is_open) return fail(platform::room::kRoomClosed, "room closed");
        if (room->max_players > 0 && static_cast<std::int32_t>(room->actors.size()) >= room->max_players)
            return fail(platform::room::kRoomFull, "room full");
        room->actors.push_back(Actor{room->next_actor++, peer.user_id, id, false, 0});
        // Taken after push_back, which may move the list's elements.
        actor = &room->actors.back();
    } else {
        actor->inactive = false;
        actor->peer = id;
    }
    peer.room = room->name;
    peer.actor = actor->number;
    room->empty_since.reset();
    if (room->Active(room->master) == nullptr) room->master = 0;

    wire::ActorChangedMessage entered;
    entered.Actor = ToWire(actor->number, actor->user_id, false);
    Broadcast(*room, entered, actor->number, now);
    // Comes before the reply is built, so that the room state in it already names the master: the
    // first actor of a new room reads master 1.
    ElectMaster(*room, now);

    wire::RoomJoinedMessage joined;
    joined.Operation = result_op;
    joined.ActorNumber = actor->number;
    joined.Room = wire::ToWire(*RoomState(room->name));
    // Two parallel lists: the owner at a position belongs to the view id at the same position.
    for (const auto& [view, owner] : room->view_owners) {
        joined.ViewIds.push_back(view);
        joined.ViewOwners.push_back(owner);
    }
    SendTo(id, joined, now);
    const std::int32_t number = actor->number;
    // Called after the reply, so what the plug-in sends the new actor is sent after the state it
    // builds on.
    RunPlugin(*room, [&](IRoomPlugin& p) { p.OnActorJoined(*room->host, number); });
}

// Clears the peer's side first and works without looking it up, because Disconnected passes a peer
// that is no longer in the map.
void RoomServer::Leave(Peer& peer, bool inactive, std::int64_t now, bool asked) {
    Room* room = FindRoom(peer.room);
    peer.room.clear();
    const std::int32_t number = peer.actor;
    peer.actor = 0;
    if (room == nullptr) return;
    Actor* actor = room->Find(number);
    if (actor != nullptr) ActorGone(*room, *actor, inactive, now, asked);
}

// With a player time-to-live of 0 the actor is removed even if it was to be kept. The number is
// copied because the erase invalidates actor.
void RoomServer::ActorGone(Room& room, Actor& actor, bool keep_inactive, std::int64_t now, bool asked) {
    const bool inactive = keep_inactive && room.player_ttl > 0;
    wire::ActorChangedMessage changed;
    changed.Actor = ToWire(actor.number, actor.user_id, true);
    changed.Left = !inactive;
    const std::int32_t number = actor.number;
    if (inactive) {
        actor.inactive = true;
        actor.peer = 0;
        actor.inactive_since = now;
    } else {
        std::erase_if(room.actors, [number](const Actor& a) { return a.number == number; });
    }
    Broadcast(room, changed, number, now);
    // The plug-in is called before the election: if the master left, MasterClientId still gives
    // its number during this call.
    RunPlugin(room, [&](IRoomPlugin& p) { p.OnActorLeft(*room.host, number, inactive, asked); });
    if (!room.HasActive()) room.empty_since = now;
    if (room.master == number) {
        room.master = 0;
        ElectMaster(room, now);
    }
}

// Keeps an active master; otherwise picks the active actor with the lowest number. With 2 inactive
// and 3 and 5 active, 3 is chosen. With nobody active the master becomes 0 and no message is sent.
void RoomServer::ElectMaster(Room& room, std::int64_t now) {
    if (room.Active(room.master) != nullptr) return;
    std::int32_t lowest = 0;
    for (const Actor& a : room.actors) {
        if (!a.inactive && (lowest == 0 || a.number < lowest)) lowest = a.number;
    }
    const bool changed = lowest != room.master;
    room.master = lowest;
    if (changed && lowest != 0) {
        wire::MasterChangedMessage message;
        message.ActorNumber = lowest;
        Broadcast(room, message, 0, now);
    }
}

void RoomServer::Relay(PeerId id, Peer& peer, const wire::RaiseEventOp& op, std::int32_t channel,
                       bool reliable, std::int64_t now) {
    Room* room = FindRoom(peer.room);
    if (room == nullptr) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kNotInRoom, "not in a room", now);
        return;
    }
    if (op.Content.size() > wire::kMaxEventContentBytes) return;
    if (channel < 0 || channel >= platform::room::kMaxRoomChannels) return;
    std::vector<std::uint8_t> bytes;
    // A peer that does not take what it is sent gets no more room traffic until it does. Made for the
    // first actor it goes to: an event for the plug-in alone copies nothing.
    auto deliver = [&](const Actor& a) {
        if (bytes.empty()) {
            wire::EventMessage message;
            message.Code = op.Code;
            message.Content = op.Content;
            message.Sender = peer.actor;
            bytes = wire::Encode(message);
        }
        if (HasRoomFor(a.peer, bytes.size())) Emit(a.peer, channel, reliable, bytes, now);
    };
    // An empty list means the other active actors: neither the sender nor the plug-in. Both can be
    // reached by naming them in the list.
    if (op.TargetActors.empty()) {
        for (const Actor& a : room->actors) {
            if (!a.inactive && a.number != peer.actor) deliver(a);
        }
        return;
    }
    // Each target once, however often the list names it, and no more targets than the room has. One
    // target, the usual plug-in event, is its own sorted list.
    std::span<const std::int32_t> targets = op.TargetActors;
    std::vector<std::int32_t> sorted;
    if (targets.size() > 1) {
        // For example, 3, 1, 3 becomes 1, 3.
        sorted.assign(targets.begin(), targets.end());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        targets = sorted;
    }
    // The extra one is the server itself: a room with 2 actors accepts up to 3 different targets.
    if (targets.size() > room->actors.size() + 1) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kInvalidOperation,
                   "more targets than actors", now);
        return;
    }
    for (std::int32_t target : targets) {
        if (target == platform::room::kServerActor) {
            RunPlugin(*room, [&](IRoomPlugin& p) {
                p.OnEvent(*room->host, peer.actor, op.Code, op.Content, channel, reliable);
            });
        } else if (Actor* a = room->Active(target)) {
            // Targets that are unknown or inactive are passed over without an error to the sender.
            deliver(*a);
        }
    }
}

void RoomServer::ViewData(Peer& peer, const wire::ViewDataMessage& message, std::int32_t channel,
                          std::int64_t now) {
    Room* room = FindRoom(peer.room);
    if (room == nullptr) return;
    auto owner = room->view_owners.find(message.ViewId);
    // Only the owner's state is relayed.
    if (owner == room->view_owners.end() || owner->second != peer.actor) return;
    wire::ViewDataMessage relayed = message;
    // Sender and time are overwritten by the server, so receivers do not depend on what the client
    // put there.
    relayed.Sender = peer.actor;
    relayed.Timestamp = ServerTime(now);
    std::vector<std::uint8_t> bytes = wire::Encode(relayed);
    for (const Actor& a : room->actors) {
        if (!a.inactive && a.number != peer.actor && HasRoomFor(a.peer, bytes.size()))
            Emit(a.peer, channel, false, bytes, now);
    }
    if (room->plugin) {
        // The buffer's room is kept across messages; a malformed stream reaches no plug-in.
        platform::room::StreamBuffer items = std::move(view_items_);
        if (wire::FromWire(message.Items, items))
            RunPlugin(*room,
                      [&](IRoomPlugin& p) { p.OnViewData(*room->host, peer.actor, message.ViewId, items); });
        // Reached even when the plug-in throws, because RunPlugin catches it.
        view_items_ = std::move(items);
    }
}

void RoomServer::ViewOwnership(PeerId id, Peer& peer, const wire::ViewOwnershipOp& op, std::int64_t now) {
    Room* room = FindRoom(peer.room);
    if (room == nullptr) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kNotInRoom, "not in a room", now);
        return;
    }
    auto owner = room->view_owners.find(op.ViewId);
    const bool takeover = op.Takeover && room->master == peer.actor;
    // An actor claims views of its own block; only the master takes over others' (a bot's, a
    // dropped master's).
    const bool own_block = op.ViewId > 0 && op.ViewId / platform::room::kViewIdsPerActor == peer.actor;
    // A free view goes to the actor whose block it is in or to a master that asks for a takeover;
    // an owned one only to its present owner or such a master.
    const bool allowed =
        owner == room->view_owners.end() ? own_block || takeover : owner->second == peer.actor || takeover;
    if (!allowed) {
        SendResult(id, wire::RoomOperation::Other, platform::room::kNotAllowed, "view ownership refused",
                   now);
        return;
    }
    room->view_owners[op.ViewId] = peer.actor;
    wire::ViewOwnerMessage message;
    message.ViewId = op.ViewId;
    message.Owner = peer.actor;
    Broadcast(*room, message, 0, now);
}

// Safe to call twice for one peer, as the second call finds nothing. The peer is taken out of the
// map before its room is told, and its actor is left inactive if the room allows it, so that the
// user can rejoin.
void RoomServer::Disconnected(PeerId id, std::int64_t now) {
    now_ = now;
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    Peer peer = std::move(it->second);
    peers_.erase(it);
    if (!peer.room.empty()) Leave(peer, true, now, false);
    CloseFailedRooms(now);
}

// Ends each connection of the user, including those whose session check is still running, as the
// id is set before the check. Ids are collected first because Disconnected changes the map.
// Returns false when there was none.
bool RoomServer::DropUser(const std::string& user_id, std::int64_t now) {
    std::vector<PeerId> drop;
    for (const auto& [id, peer] : peers_) {
        if (peer.user_id == user_id) drop.push_back(id);
    }
    for (PeerId id : drop) {
        transport_.Drop(id);
        Disconnected(id, now);
    }
    return !drop.empty();
}

// Unlike a client's request, this does not need the current master to ask; the new one must still
// be active in the room.
bool RoomServer::ForceMasterSwitch(const std::string& name, std::int32_t actor, std::int64_t now) {
    Room* room = FindRoom(name);
    if (room == nullptr || room->Active(actor) == nullptr) return false;
    room->master = actor;
    wire::MasterChangedMessage message;
    message.ActorNumber = actor;
    Broadcast(*room, message, 0, now);
    return true;
}

void RoomServer::SendTo(PeerId peer, const wire::IRoomMessage& message, std::int64_t now,
                        std::int32_t channel, bool reliable) {
    if (peer == 0) return;
    Emit(peer, channel, reliable, wire::Encode(message), now);
}

void RoomServer::SendResult(PeerId peer, wire::RoomOperation op, std::int32_t code, const std::string& text,
                            std::int64_t now) {
    wire::OperationResult result;
    result.Operation = op;
    result.ErrorCode = code;
    result.Message = text;
    SendTo(peer, result, now);
}

// Goes reliably on the operations channel. Passing 0 as except_actor leaves nobody out, since
// actor numbers start at 1.
void RoomServer::Broadcast(Room& room, const wire::IRoomMessage& message, std::int32_t except_actor,
                           std::int64_t now) {
    std::vector<std::uint8_t> bytes;
    for (const Actor& a : room.actors) {
        if (a.inactive || a.number == except_actor) continue;
        if (bytes.empty()) bytes = wire::Encode(message);
        Emit(a.peer, wire::kOperationsChannel, true, bytes, now);
    }
}

RoomServer::Room* RoomServer::FindRoom(const std::string& name) {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : it->second.get();
}

const RoomServer::Room* RoomServer::FindRoom(const std::string& name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : it->second.get();
}

bool RoomServer::HasRoom(const std::string& name) const {
    return FindRoom(name) != nullptr;
}

// A copy that stays valid when the room changes or closes; its actors include the inactive ones.
std::optional<RoomInfo> RoomServer::RoomState(const std::string& name) const {
    const Room* room = FindRoom(name);
    if (room == nullptr) return std::nullopt;
    RoomInfo info;
    info.Name = room->name;
    info.CustomProperties = room->properties;
    info.MasterClientId = room->master;
    info.MaxPlayers = room->max_players;
    info.IsOpen = room->is_open;
    info.IsVisible = room->is_visible;
    for (const Actor& a : room->actors) info.Actors.push_back(ActorInfo{a.number, a.user_id, {}, a.inactive});
    return info;
}

// The value after clamping, not the one the creator asked for. An unknown room also gives 0.
std::int32_t RoomServer::EffectivePlayerTtl(const std::string& name) const {
    const Room* room = FindRoom(name);
    return room ? room->player_ttl : 0;
}

}  // namespace fox::peers::room
