#pragma once

#include <memory>
#include <vector>

#include "battle/common/containers/UnitRootView.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/views/CharacterNetworkController.h"
#include "match-network/views/SyncSettings.h"
#include "platform/room/IRoomClient.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// Gives each built unit its view in the room, observed by a network controller, and ends the
// controllers at the end of the match.
class UnitNetProcessor {
public:
    UnitNetProcessor(std::shared_ptr<matchnet::SyncSettings> syncSettings,
                     std::shared_ptr<platform::room::IRoomClient> roomClient);

    // The root gets a view with the unit's view id and a network controller as its only observed
    // component; the unit's view record points at the root and its net record holds the controller.
    // Answers the unit's NetworkViewData.
    std::shared_ptr<shared::protocol::NetworkViewData> SetupNetView(
        UnitRootView* root, shared::protocol::UnitData& unitData, std::shared_ptr<core::SignalBus> signalBus);
    // Destroys the controllers that still exist.
    void Dispose();

    const std::vector<engine::Ref<matchnet::CharacterNetworkController>>& Controllers() const {
        return _Controllers;
    }

private:
    std::shared_ptr<matchnet::SyncSettings> _SyncSettings;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::vector<engine::Ref<matchnet::CharacterNetworkController>> _Controllers;
};

}  // namespace fox::battle
