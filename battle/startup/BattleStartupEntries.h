#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::startup {

// The start-up entries of the battle by their names.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::startup
