#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::end::startup {

// The match clock, named timers, end screens, slow motion, units show and leaving, by their entry
// names (each made in the game container).
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::end::startup
