/*
 * Supplies the startup sequence with a single entry, which GameServiceEntry builds for
 * AIDirectorContextService under that same name.
 */
#include "battle/bots/director/DirectorStartupEntries.h"

#include "battle/bots/director/AIDirectorContextService.h"
#include "battle/startup/GameServiceEntry.h"

namespace fox::battle::ai::director::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        battle::startup::GameServiceEntry<AIDirectorContextService>("AIDirectorContextService"),
    };
}

}  // namespace fox::battle::ai::director::startup
