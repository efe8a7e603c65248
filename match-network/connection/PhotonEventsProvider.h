#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "engine/scene/MonoBehaviour.h"
#include "platform/room/IRoomClient.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// Receives the room client's callbacks and raises them as plain events; services the client once per
// frame and logs each change of its state.
class PhotonEventsProvider final : public engine::MonoBehaviour, public core::IDependent {
    FOX_CLASS(PhotonEventsProvider, "PhotonEventsProvider", engine::MonoBehaviour, core::IDependent)
    FOX_DEPENDENCIES(PhotonEventsProvider, FOX_DEPENDENCY(_RoomClient))

public:
    rt::Event<> OnJoinedLobbyEvent;
    rt::Event<> OnConnectedToMasterEvent;
    rt::Event<> OnJoinedRoomEvent;
    rt::Event<const std::string&, const std::string&> OnPhotonJoinRoomFailedEvent;
    rt::Event<const std::string&, const std::string&> OnPhotonCreateRoomFailedEvent;
    rt::Event<> OnMasterClientSwitchedEvent;
    rt::Event<> OnRoomListUpdated;

    void OnInjected() override;
    const std::shared_ptr<platform::room::IRoomClient>& Client() const { return _RoomClient; }

    // The frame's servicing, also for hosts that drive it without the engine's update.
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::optional<platform::room::ClientState> _LastState;
    rt::ScopedSubscriptions links_;
};

}  // namespace fox::matchnet
