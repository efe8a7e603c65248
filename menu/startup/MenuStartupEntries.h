#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::menu::startup {

// The start-up entries of the menu layer's rules services by their class names: each a
// register-and-load of the service in MenuContainer.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::menu::startup
