#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/room/RoomStream.h"
#include "platform/room/RoomTypes.h"

namespace fox::peers::room {

// What a room's server plug-in (actor 0) may do in its room.
class IRoomPluginHost {
public:
    virtual ~IRoomPluginHost() = default;
    virtual const std::string& RoomName() const = 0;
    virtual const platform::room::RoomProperties& Properties() const = 0;
    // The room's actors, valid until the room's actors change.
    virtual const std::vector<platform::room::ActorInfo>& Actors() const = 0;
    // Raises an event as the server (sender 0) to the given actors, or to every active actor when empty.
    virtual void RaiseEvent(const std::vector<std::int32_t>& targets, std::uint8_t code,
                            const std::vector<std::uint8_t>& content, std::int32_t channel,
                            bool reliable) = 0;
    virtual std::int32_t ServerTime() const = 0;
    // The room's master client's actor number.
    virtual std::int32_t MasterClientId() const = 0;
    // Whether the server runs for developers, where plug-ins honour developer commands.
    virtual bool Developer() const { return false; }
    // The plug-in cannot run its room: the room closes, with the reason to its actors.
    virtual void Fail(const std::string& /*reason*/) {}
};

// A room's server plug-in; it lives as long as its room. What it throws fails its room alone.
class IRoomPlugin {
public:
    virtual ~IRoomPlugin() = default;
    virtual void OnCreated(IRoomPluginHost&) {}
    // Whether a user may enter the room (its master is elected among those who did).
    virtual bool Admits(IRoomPluginHost&, const std::string& /*user_id*/) { return true; }
    // An event an actor addressed to the server.
    virtual void OnEvent(IRoomPluginHost& host, std::int32_t sender, std::uint8_t code,
                         std::span<const std::uint8_t> content, std::int32_t channel, bool reliable) = 0;
    virtual void OnActorJoined(IRoomPluginHost&, std::int32_t /*actor*/) {}
    // `inactive`: it may rejoin within the player time-to-live; `asked`: it left by its own request
    // (the client's leave), not by a lost connection or the end of its time-to-live.
    virtual void OnActorLeft(IRoomPluginHost&, std::int32_t /*actor*/, bool /*inactive*/, bool /*asked*/) {}
    virtual void OnTick(IRoomPluginHost&) {}
    // A view's state as its owner wrote it, after the room checked the ownership.
    virtual void OnViewData(IRoomPluginHost&, std::int32_t /*sender*/, std::int32_t /*view*/,
                            const platform::room::StreamBuffer& /*items*/) {}
};

using RoomPluginFactory = std::function<std::unique_ptr<IRoomPlugin>()>;

}  // namespace fox::peers::room
