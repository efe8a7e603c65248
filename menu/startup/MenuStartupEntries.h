#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::menu::startup {

// The start-up entries of the menu layer's rules services by their class names: each a
// register-and-load of the service, in MenuContainer unless it is a global one (the signal router).
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::menu::startup
