/*
 * The states of a task, which starts out as Idle.
 */
#pragma once

#include <cstdint>

namespace fox::core::behaviourtree {

enum class TaskStatus : std::int32_t { Idle = 0, Running = 1, Success = 2, Failure = 3 };

}  // namespace fox::core::behaviourtree
