#include "battle/startup/BattleStartupEntries.h"

#include <memory>

#include "battle/startup/UnitConstructionInitializationTask.h"

namespace fox::battle::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"UnitConstructionGameContextService",
         [] { return std::make_shared<UnitConstructionInitializationTask>(); }},
    };
}

}  // namespace fox::battle::startup
