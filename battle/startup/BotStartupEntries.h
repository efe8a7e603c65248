#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::bots::startup {

// The bots' start-up entries; for now it only makes the bots' data group known (the director that
// runs the brains brings its own entry).
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::bots::startup
