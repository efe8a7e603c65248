#pragma once

#include <memory>
#include <vector>

#include "core/tasks/Task.h"

namespace fox::core {

// A list of task objects for one queue run; every list is built fresh and its tasks run once.
using TaskList = std::vector<std::shared_ptr<Task>>;

}  // namespace fox::core
