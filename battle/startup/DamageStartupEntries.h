#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::damage::startup {

// The battle's damage, effect, heal and stim services by their entry names (each made in the game
// container); also makes their data groups known.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::damage::startup
