#include "battle/startup/BattleStartupEntries.h"

#include <memory>
#include <utility>

#include "battle/damage/DamageStartupEntries.h"
#include "battle/startup/UnitConstructionInitializationTask.h"

namespace fox::battle::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    std::vector<std::pair<std::string, backend::startup::TaskFactory>> entries = {
        {"UnitConstructionGameContextService",
         [] { return std::make_shared<UnitConstructionInitializationTask>(); }},
    };
    for (auto& entry : damage::startup::Entries()) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace fox::battle::startup
