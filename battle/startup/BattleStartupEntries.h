#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::startup {

// The battle's start-up entries by their names.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::startup
