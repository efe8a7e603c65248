/*
 * Gathers what unit construction needs from the battle's container and its parents, packs it into
 * one collaborators object and hands that to a new construction service. Services are passed as
 * pointers, while facts about the local player are passed as small query functions. The service
 * gets its collaborators first, is then registered and loaded, and is last published under its
 * interface for spawning.
 */
#include "battle/startup/UnitConstructionInitializationTask.h"

#include <string>

#include "backend/services/ABTestingService.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/construction/UnitConstructionGameContextService.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

namespace fox::battle::startup {

void UnitConstructionInitializationTask::AutoCompletedRun() {
    // Stands before the container check, so the data groups are registered even when the task has
    // no container and stops there.
    RegisterUnitDataGroups();
    if (!_Container) return;
    UnitConstructionGameContextService::Collaborators use;
    use.ItemService = _Container->Resolve<matchnet::ItemsService>();
    use.ItemConfigsService = _Container->Resolve<matchnet::ItemConfigsService>();
    use.RoomClient = _Container->Resolve<platform::room::IRoomClient>();
    // One settings service for the whole battle, the start-up's: the services after this one resolve it.
    for (std::shared_ptr<core::Container> c = _Container; c && !use.SettingsGameService;
         c = c->ParentContainer.lock())
        if (c->IsRegistred<core::SettingsGameService>())
            use.SettingsGameService = c->Resolve<core::SettingsGameService>();
    // Reached with null when neither this container nor a parent gave one. The new service goes
    // into the battle's own container, so later lookups there share it and its settings.
    if (!use.SettingsGameService) {
        use.SettingsGameService = std::make_shared<core::SettingsGameService>();
        _Container->RegisterInstance<core::SettingsGameService>(use.SettingsGameService);
    }

    // The local player's group is the A/B testing service's, as the menu's features see it.
    for (std::shared_ptr<core::Container> c = _Container; c; c = c->ParentContainer.lock())
        if (c->IsRegistred<backend::ABTestingService>()) {
            // Held weakly, so the query does not prolong the service's life; once the service is
            // gone, the answer is false.
            std::weak_ptr<backend::ABTestingService> ab = c->Resolve<backend::ABTestingService>();
            use.Queries.IsInExperimentGroup = [ab] {
                auto service = ab.lock();
                return service && service->IsInExperimentGroup();
            };
            // The nearest container that has the service wins. If none has it, the query is left
            // unset here.
            break;
        }

    auto clientMatch = _Container->Resolve<matchnet::matchmaker::ClientMatchData>();
    const std::string localId = clientMatch ? clientMatch->LocalPlayer : std::string();
    auto matchData = _Container->Resolve<matchnet::match::MatchData>();
    // Team 0 stands when the match data or its client list is missing, or when no client carries
    // the local id.
    std::uint8_t alliedTeam = 0;
    if (matchData && matchData->ClientsData)
        for (const auto& client : *matchData->ClientsData)
            if (client && client->ClientId && *client->ClientId == localId) alliedTeam = client->TeamIndex;
    std::weak_ptr<platform::room::IRoomClient> room = use.RoomClient;
    // The team is captured by value, so the answer is fixed at this moment and does not follow
    // later changes in the match data.
    use.Queries.AlliedTeamId = [alliedTeam] { return alliedTeam; };
    // A copy at every call: the query is asked again.
    use.Queries.LocalClientId = [localId] { return std::string(localId); };
    // With the room client gone, no unit counts as the local player's.
    use.Queries.IsLocalOwner = [room](std::int32_t owner) {
        auto client = room.lock();
        return client && client->LocalActorNumber() == owner;
    };

    auto service = std::make_shared<UnitConstructionGameContextService>();
    // The collaborators must be in place before the load below. They are moved out here, so
    // nothing after this line may read them.
    service->Use(std::move(use));
    core::ServiceInitializationExtensions::RegisterAndLoadService<UnitConstructionGameContextService>(
        *_Container, service);
    // Spawning asks for units through the interface.
    _Container->RegisterInstance<IUnitConstructionService>(service);
}

}  // namespace fox::battle::startup

FOX_TYPE(fox::battle::startup::UnitConstructionInitializationTask)
