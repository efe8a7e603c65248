#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/contexts/GameContextService.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "shared-logic/data/IDataGroup.h"

namespace fox::battle {

// The base of the battle services that keep per-unit controllers: its pre-load makes the controllers
// processor with one slot per client of the match, ticking only while the room link is up. The
// services build a unit's controllers (GetControllers) and routes (GetSubscriptions) on its
// data-created signal and hand both to the processor.
class GameContextService : public core::GameContextService {
    FOX_CLASS(GameContextService, "Gameplay.GameContextService", core::GameContextService)
    FOX_DEPENDENCIES(GameContextService, FOX_PROTECTED_DEPENDENCY(_ConnectionInfoContextService),
                     FOX_PROTECTED_DEPENDENCY(_MatchData), FOX_PROTECTED_DEPENDENCY(_BattlePreWarmService))

public:
    void PreLoad() override;

    // The unit's routes, fresh objects for every unit; none in the base.
    virtual DataControllersProcessor::Routes GetSubscriptions() { return {}; }
    // The unit's controllers in tick order, given its data group; none in the base.
    virtual DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>&) {
        return {};
    }

    std::int32_t PlayersCount = 0;
    std::shared_ptr<DataControllersProcessor> ControllersProcessor;

protected:
    GameContextService() = default;

    // A unit's controllers, then its routes, into the processor (on the unit's data-created signal).
    void SetupUnit(std::int32_t unitId, const std::shared_ptr<shared::protocol::IDataGroup>& group);
    // The unload of the controllers: their ticks unregistered, then Dispose.
    void UnloadControllers();

    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::ConnectionInfoContextService> _ConnectionInfoContextService;
    // For the services that take cached battle resources.
    std::shared_ptr<matchnet::BattlePreWarmService> _BattlePreWarmService;
};

}  // namespace fox::battle
