#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/tasks/TaskQueue.h"

namespace fox::core {

struct TasksExtensions {
    // Builds and starts a queue over `tasks` in which every task is injected from the global
    // container (as captured now) just before it runs, by its run-time type. The caller keeps the
    // queue alive while it runs; it may already have finished when this returns.
    static std::shared_ptr<TaskQueue> RunTasksListAsQueue(
        const std::vector<std::shared_ptr<Task>>& tasks, std::function<void()> onComplete,
        std::function<void(Task&, const std::exception_ptr&)> onFailed);

    // Fills `queue` as above without starting it, for owners that must hold the queue before its
    // first task can report.
    static void Prepare(TaskQueue& queue, const std::vector<std::shared_ptr<Task>>& tasks,
                        std::function<void()> onComplete,
                        std::function<void(Task&, const std::exception_ptr&)> onFailed);
};

}  // namespace fox::core
