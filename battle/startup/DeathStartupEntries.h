#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::death::startup {

// The death, ragdoll and immortality services' start-up entries, in the battle's order; registers
// the death data group on the way.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::death::startup
