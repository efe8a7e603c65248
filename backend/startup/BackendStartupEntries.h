#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tasks/Task.h"

namespace fox::backend::startup {

// Makes a new task for one entry of a start-up list; a task runs once, so every list asks anew.
using TaskFactory = std::function<std::shared_ptr<core::Task>()>;
using StartupEntry = std::pair<std::string, TaskFactory>;

// An entry that makes a new `T` each time the list runs.
template <class T>
StartupEntry TaskEntry(const char* name) {
    return {name, [] { return std::shared_ptr<core::Task>(std::make_shared<T>()); }};
}

// The start-up entries of the back-end layer by the names the start-up lists use: the definitions,
// localization, back-end, login and rules tasks, and the rules' client services of the global
// container (each a register-and-load of the service).
std::vector<std::pair<std::string, TaskFactory>> Entries();

}  // namespace fox::backend::startup
