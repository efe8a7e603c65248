#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::equipment::startup {

// The equipment services and the pistol flag by their entry names (each made in the game container).
// The start-up list puts them before the weapon services, so a unit's weapons are in its equipment
// when its weapon controllers are made.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::equipment::startup
