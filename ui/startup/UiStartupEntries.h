#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::ui::startup {

// The start-up entries of the interface by their names.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::ui::startup
