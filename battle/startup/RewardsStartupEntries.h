#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::rewards::startup {

// The keys storage service of the whole run ("KeysGlobalContextService") and the battle's keys and
// rewards service ("KeysGameContextService", made in the game container).
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::rewards::startup
