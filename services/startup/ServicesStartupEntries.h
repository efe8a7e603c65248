#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::services::startup {

// The start-up entries of the common services by their names: the asset bundle service, the caching
// queue, the bundle and asset requests and the caching progress, the global audio objects, the mixer
// service, the audio service and the music services (all global), the matchmaking scene's music step,
// the caching of the shipped bundles, and the analytics integrations and service.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::services::startup
