#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::devtools::startup {

// The start-up entries of the developer tools by their names.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::devtools::startup
