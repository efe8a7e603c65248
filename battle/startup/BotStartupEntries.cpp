/*
 * Registers the bots' data groups as a side effect of the call and returns no entries.
 */
#include "battle/startup/BotStartupEntries.h"

#include "battle/bots/brain/BotControlDataGroup.h"

namespace fox::battle::bots::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    ai::RegisterBotDataGroups();
    return {};
}

}  // namespace fox::battle::bots::startup
