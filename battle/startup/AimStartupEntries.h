#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"

namespace fox::battle::aim::startup {

// The aim, unit detection and auto-shoot services, in the order their frame work must run: the look
// turns, then detection looks along it, then the trigger reads what it saw.
std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries();

}  // namespace fox::battle::aim::startup
