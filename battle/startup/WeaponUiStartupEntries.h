#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::weaponui::startup {

// The weapon part of the battle interface: the crosshair and its grenade timer, the sniper zoom, the
// weapon selection panel and the equipment interface service.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::weaponui::startup
