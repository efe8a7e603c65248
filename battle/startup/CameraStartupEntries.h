#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::cameras::startup {

// The cameras' start-up entries: "CameraContextService" with its provider entry, "CameraShakeService".
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::cameras::startup
