#include "battle/startup/DirectorStartupEntries.h"

#include "battle/bots/director/AIDirectorContextService.h"
#include "battle/interactables/InteractablesGameService.h"
#include "battle/startup/GameServiceEntry.h"

namespace fox::battle::ai::director::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The range button's service before the director that resets the range.
    return {
        battle::startup::GameServiceEntry<InteractablesGameService>("InteractablesGameService"),
        battle::startup::GameServiceEntry<AIDirectorContextService>("AIDirectorContextService"),
    };
}

}  // namespace fox::battle::ai::director::startup
