#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::rendering::startup {

// The start-up entries of graphics, icon rendering and the scenes' material lenders by their names; asking
// for them also installs the graphics service's default level in new game settings records and the
// post-process shaders' CPU passes.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::rendering::startup
