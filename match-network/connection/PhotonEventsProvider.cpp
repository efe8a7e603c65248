/*
 * Relays the room client's callbacks to this object's own events and services the client from the
 * frame update. The subscriptions need the injected client, so they are made in OnInjected;
 * without a client both that step and Tick do nothing.
 */
#include "match-network/connection/PhotonEventsProvider.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::matchnet {

void PhotonEventsProvider::OnInjected() {
    // Old links go first, so that a repeated injection does not relay a callback twice.
    links_.Reset();
    if (!_RoomClient) return;
    platform::room::IRoomClient& c = *_RoomClient;
    links_ += c.OnJoinedLobby.Subscribe([this] { OnJoinedLobbyEvent.Invoke(); });
    links_ += c.OnConnectedToMaster.Subscribe([this] { OnConnectedToMasterEvent.Invoke(); });
    links_ += c.OnJoinedRoom.Subscribe([this] { OnJoinedRoomEvent.Invoke(); });
    // The code travels as decimal text: 7 arrives as "7".
    links_ += c.OnJoinRoomFailed.Subscribe([this](std::int32_t code, const std::string& message) {
        OnPhotonJoinRoomFailedEvent.Invoke(std::to_string(code), message);
    });
    links_ += c.OnCreateRoomFailed.Subscribe([this](std::int32_t code, const std::string& message) {
        OnPhotonCreateRoomFailedEvent.Invoke(std::to_string(code), message);
    });
    links_ +=
        c.OnMasterClientSwitched.Subscribe([this](std::int32_t) { OnMasterClientSwitchedEvent.Invoke(); });
    links_ += c.OnRoomListUpdate.Subscribe([this] { OnRoomListUpdated.Invoke(); });
}

void PhotonEventsProvider::Tick() {
    if (!_RoomClient) return;
    _RoomClient->Service();
    const platform::room::ClientState state = _RoomClient->State();
    // The last state starts empty, which equals no state, so the first tick logs too.
    if (_LastState != state) {
        _LastState = state;
        core::ConsoleLog::LogWarning(rt::Format("Photon state: <b>{0}</b>", platform::room::ToString(state)));
    }
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PhotonEventsProvider)
