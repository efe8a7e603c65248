#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/room/IRoomClient.h"
#include "runtime/Object.h"

namespace fox::matchnet::testing {

// A room client whose room, actors, owners and clock a test sets; views are delivered by hand. An
// object, so that a container can inject it.
class FakeRoomClient final : public rt::Object, public platform::room::IRoomClient {
    FOX_INLINE_CLASS(FakeRoomClient, "Tests.FakeRoomClient", rt::Object, platform::room::IRoomClient)
public:
    FakeRoomClient() {
        SetKeepsRoomFacts(true);
        inRoom = true;
        serverTime = 0;
        SetPlayers(2);
    }
    // From now on Facts asks InRoom, Room and ServerTimestamp, as of a client that keeps no facts; the
    // answers are the same fields.
    void AskForFacts() { SetKeepsRoomFacts(false); }
    // The in-room flag and the clock are the kept facts' own: a test sets them and the views see them
    // at once.
    FakeRoomClient(const FakeRoomClient&) = delete;
    FakeRoomClient& operator=(const FakeRoomClient&) = delete;

    void SetPlayers(std::int32_t count) {
        room.Actors.clear();
        for (std::int32_t i = 1; i <= count; ++i)
            room.Actors.push_back({i, "u" + std::to_string(i), "", false});
        KeptRoomFacts().PlayerCount = room.Actors.size();
    }

    platform::room::PeerSettings& Settings() override { return settings; }
    platform::room::AuthenticationValues& AuthValues() override { return auth; }
    bool ConnectToMaster(const std::string&, std::int32_t, const std::string&, const std::string&) override {
        return true;
    }
    void Disconnect() override {}
    bool ReconnectAndRejoin() override { return false; }
    void Service() override {}
    platform::room::ClientState State() const override { return platform::room::ClientState::Joined; }
    platform::room::ConnectionState Connection() const override {
        return platform::room::ConnectionState::Connected;
    }
    bool IsConnectedAndReady() const override { return true; }
    bool InRoom() const override { return inRoom; }
    std::int32_t MaximumTransferUnit() const override { return 1200; }
    bool CreateRoom(const std::string&, const platform::room::RoomOptions&) override { return true; }
    bool JoinRoom(const std::string&) override { return true; }
    bool LeaveRoom(bool) override { return true; }
    const platform::room::RoomInfo& Room() const override { return room; }
    std::int32_t LocalActorNumber() const override { return localActor; }
    bool IsMasterClient() const override { return localActor == 1; }
    bool SetMasterClient(std::int32_t) override { return true; }
    bool RaiseEvent(std::uint8_t, const std::vector<std::uint8_t>&, const platform::room::RaiseEventOptions&,
                    bool) override {
        return true;
    }
    std::int32_t ServerTimestamp() const override { return serverTime; }
    std::int32_t RoundTripTime() const override { return roundTrip; }
    std::int64_t TotalBytesSent() const override { return bytesSent; }
    bool RegisterView(std::int32_t id, platform::room::IRoomObserved* observed) override {
        views[id] = observed;
        return true;
    }
    void UnregisterView(std::int32_t id) override { views.erase(id); }
    std::int32_t ViewOwner(std::int32_t id) const override {
        auto it = owners.find(id);
        return it == owners.end() ? 0 : it->second;
    }
    bool ClaimView(std::int32_t id) override {
        claims.push_back(id);
        owners[id] = localActor;
        return true;
    }
    bool RequestOwnership(std::int32_t id) override {
        owners[id] = localActor;
        return true;
    }

    platform::room::PeerSettings settings;
    platform::room::AuthenticationValues auth;
    // The players change through SetPlayers only.
    platform::room::RoomInfo room;
    bool& inRoom = KeptRoomFacts().InRoom;
    std::int32_t localActor = 1;
    std::int32_t& serverTime = KeptRoomFacts().ServerTime;
    std::int32_t roundTrip = 0;
    std::int64_t bytesSent = 0;
    std::map<std::int32_t, platform::room::IRoomObserved*> views;
    std::map<std::int32_t, std::int32_t> owners;
    std::vector<std::int32_t> claims;
};

}  // namespace fox::matchnet::testing
