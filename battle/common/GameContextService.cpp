/*
 * Sizes and builds the per-unit controllers processor in the pre-load, fills it unit by unit, and
 * shuts it down at unload. PreLoad must run first: until it has made the processor, setup and
 * unload return at once. Missing match data gives a player count of 0.
 */
#include "battle/common/GameContextService.h"

namespace fox::battle {

void GameContextService::PreLoad() {
    PlayersCount = _MatchData && _MatchData->ClientsData
                       ? static_cast<std::int32_t>(_MatchData->ClientsData->size())
                       : 0;
    // The predicate holds the connection service, so it never outlives it.
    auto connection = _ConnectionInfoContextService;
    ControllersProcessor = std::make_shared<DataControllersProcessor>(
        [connection] { return connection && connection->IsConnected(); }, PlayersCount);
}

void GameContextService::SetupUnit(std::int32_t unitId,
                                   const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    if (!ControllersProcessor) return;
    ControllersProcessor->SetupControllers(unitId, GetControllers(group));
    // Routes are built only if the processor now holds controllers for this unit; otherwise
    // GetSubscriptions is not called.
    if (ControllersProcessor->ControllersOf(unitId))
        ControllersProcessor->SetupSubscriptions(unitId, GetSubscriptions());
}

void GameContextService::UnloadControllers() {
    if (!ControllersProcessor) return;
    ControllersProcessor->UnsubscribeTicks();
    ControllersProcessor->Dispose();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::GameContextService)
