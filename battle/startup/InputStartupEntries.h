#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::input::startup {

// The local input's start-up entries: the input service (also the aim's look source) and the melee
// HUD switch.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::input::startup
