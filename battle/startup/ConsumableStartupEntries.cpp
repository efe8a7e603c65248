/*
 * Registers the consumables' data groups and lists the services for consumables, damage
 * constructors and deconstruction, each to be registered and loaded in the game container.
 */
#include "battle/startup/ConsumableStartupEntries.h"

#include "battle/consumables/ConsumableContextService.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "battle/consumables/grenades/DamageConstructorContextService.h"
#include "battle/startup/GameServiceEntry.h"

namespace fox::battle::consumables::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // Runs when the list is built, so the groups are registered before a task from this list can
    // start.
    RegisterConsumableDataGroups();
    return {
        battle::startup::GameServiceEntry<ConsumableContextService>("ConsumableContextService"),
        battle::startup::GameServiceEntry<DamageConstructorContextService>("DamageConstructorContextService"),
        battle::startup::GameServiceEntry<DeconstructionContextService>("DeconstructionContextService")};
}

}  // namespace fox::battle::consumables::startup
