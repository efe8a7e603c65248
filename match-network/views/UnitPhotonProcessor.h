#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/CharacterNetworkController.h"
#include "match-network/views/SyncSettings.h"
#include "platform/room/IRoomClient.h"
#include "runtime/Object.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IPhotonView.h"

namespace fox::matchnet {

// A unit's network controller as its data model holds it: a handle that reads null once the unit's
// object is gone.
class CharacterNetworkControllerView final : public rt::Object, public shared::protocol::IPhotonView {
    FOX_CLASS(CharacterNetworkControllerView, "CharacterNetworkControllerView", rt::Object,
              shared::protocol::IPhotonView)
public:
    explicit CharacterNetworkControllerView(CharacterNetworkController* controller)
        : Controller(controller) {}
    engine::Ref<CharacterNetworkController> Controller;
};

// Gives a built unit its view in the room, observed by its network controller.
class UnitPhotonProcessor {
public:
    UnitPhotonProcessor(std::shared_ptr<platform::room::IRoomClient> roomClient,
                        std::shared_ptr<SyncSettings> syncSettings);

    // The unit's object gets a view with the id of its NetworkViewData and a CharacterNetworkController
    // as its only observed component; the unit's PhotonData records the controller. Null, with an
    // error logged, when the unit has no view id.
    CharacterNetworkController* SetupPhotonView(engine::GameObject* unitView,
                                                shared::protocol::CompositeData& unitData,
                                                std::shared_ptr<core::SignalBus> signalBus);

private:
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<SyncSettings> _SyncSettings;
};

}  // namespace fox::matchnet
