#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::matchnet::startup {

// The start-up entries of the match link by their names.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::matchnet::startup
