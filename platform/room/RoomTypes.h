#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/OrderedMap.h"

namespace fox::platform::room {

// Custom properties: text key to bytes, in the order they were set.
using RoomProperties = rt::OrderedMap<std::string, std::vector<std::uint8_t>>;

// The room channels a client may use; the transport reserves one more for operations.
inline constexpr std::int32_t kMaxRoomChannels = 254;
// The server plug-in's actor number: events addressed to it reach no client.
inline constexpr std::int32_t kServerActor = 0;
// An actor's own view ids: actor × kViewIdsPerActor up to the next actor's block.
inline constexpr std::int32_t kViewIdsPerActor = 1000;

enum class ClientState : std::int32_t {
    PeerCreated,
    ConnectingToMaster,
    ConnectedToMaster,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
    Disconnected,
};

enum class ConnectionState : std::int32_t { Disconnected, Connecting, Connected, Disconnecting };

enum class DisconnectCause : std::int32_t {
    None,
    ClientRequest,
    ServerRefused,
    ServerDropped,
    Timeout,
    ConnectFailed,
};

const char* ToString(ClientState state);
const char* ToString(ConnectionState state);

// The room service's error codes of failed operations.
enum RoomErrorCode : std::int32_t {
    kRoomOk = 0,
    kInvalidOperation = 1,
    kNotAuthenticated = 2,
    kRoomNotFound = 3,
    kRoomExists = 4,
    kRoomFull = 5,
    kRoomClosed = 6,
    kUserAlreadyInRoom = 7,
    kUnknownPlugin = 8,
    kEventTooLarge = 9,
    kNotInRoom = 10,
    kNotAllowed = 11,
    // The room's plug-in failed: the room is closed.
    kRoomFailed = 12,
    // A bound of the server (rooms, peers, property bytes) is reached.
    kServerFull = 13,
};

struct PeerSettings {
    std::int32_t ChannelCount = 2;
    bool AutoJoinLobby = true;
    bool AutoCleanUpPlayerObjects = true;
    bool AutomaticallySyncScene = false;
    std::int32_t SendRate = 20;
    std::int32_t SerializationRate = 10;
    float BackgroundTimeoutSeconds = 60.0f;
    // The client's own network simulation, read at every send and poll: lag added to what arrives and
    // to what leaves, loss of what arrives and leaves unreliably.
    bool NetworkSimulationEnabled = false;
    std::int32_t IncomingLagMs = 0;
    std::int32_t OutgoingLagMs = 0;
    std::int32_t IncomingLossPercentage = 0;
    std::int32_t OutgoingLossPercentage = 0;
};

struct AuthenticationValues {
    std::string UserId;
    // The back-end session that vouches for the user id.
    std::int64_t Session = 0;
};

struct RoomOptions {
    bool IsVisible = true;
    bool IsOpen = true;
    std::int32_t MaxPlayers = 0;  // 0: no limit
    std::int32_t PlayerTtl = 0;   // ms; the server clamps it to its limit
    std::int32_t EmptyRoomTtl = 0;
    bool CleanupCacheOnLeave = true;
    RoomProperties CustomRoomProperties;
    std::vector<std::string> CustomRoomPropertiesForLobby;
    std::vector<std::string> Plugins;
    bool PublishUserId = false;
};

struct ActorInfo {
    std::int32_t ActorNumber = 0;
    std::string UserId;
    std::string NickName;
    bool IsInactive = false;
};

struct RoomInfo {
    std::string Name;
    RoomProperties CustomProperties;
    std::vector<ActorInfo> Actors;
    std::int32_t MasterClientId = 0;
    std::int32_t MaxPlayers = 0;
    bool IsOpen = true;
    bool IsVisible = true;

    const ActorInfo* Actor(std::int32_t number) const {
        for (const ActorInfo& a : Actors) {
            if (a.ActorNumber == number) return &a;
        }
        return nullptr;
    }
    std::int32_t ActiveCount() const {
        std::int32_t n = 0;
        for (const ActorInfo& a : Actors) n += a.IsInactive ? 0 : 1;
        return n;
    }
};

struct RaiseEventOptions {
    // Actor numbers to deliver to; empty: every other actor of the room. kServerActor: the plug-in only.
    std::vector<std::int32_t> TargetActors;
    std::int32_t SequenceChannel = 0;
};

struct RoomEvent {
    std::uint8_t Code = 0;
    std::vector<std::uint8_t> Content;
    std::int32_t Sender = 0;  // kServerActor for the plug-in
};

struct ViewMessageInfo {
    std::int32_t Sender = 0;
    std::int32_t ViewId = 0;
    std::int32_t Timestamp = 0;  // server time of the writing
};

}  // namespace fox::platform::room
