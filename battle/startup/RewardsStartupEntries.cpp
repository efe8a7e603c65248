/*
 * Pairs the two keys services with their start-up tasks. The global one goes through the generic
 * register-and-load task, the battle's one through the game service helper, and the global one
 * stands first in the list.
 */
#include "battle/startup/RewardsStartupEntries.h"

#include "battle/rewards/KeysGameContextService.h"
#include "battle/rewards/KeysGlobalContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::rewards::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        backend::startup::TaskEntry<core::RegisterAndLoadServiceTask<KeysGlobalContextService>>(
            "KeysGlobalContextService"),
        battle::startup::GameServiceEntry<KeysGameContextService>("KeysGameContextService"),
    };
}

}  // namespace fox::battle::rewards::startup
