#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::animation::startup {

// The animation service, the three person-view animator services of the battle and the menu's preview
// animator service, by entry name.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::animation::startup
