#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::weapons::shoot::startup {

// The shot and melee services and the network signal interpreter by their entry names (each made in
// the game container); registers the shots' data group first.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::weapons::shoot::startup
