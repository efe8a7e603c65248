#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::movement::startup {

// The movement services' start-up entries, in load order.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::movement::startup
