/*
 * Wires a task list into a queue: tasks are added in order, each is injected just before it runs,
 * and the caller's handlers receive the end or the failure.
 */
#include "core/tasks/TasksExtensions.h"

#include "core/di/ContainerHolder.h"

#include <stdexcept>

namespace fox::core {

std::shared_ptr<TaskQueue> TasksExtensions::RunTasksListAsQueue(
    const std::vector<std::shared_ptr<Task>>& tasks, std::function<void()> onComplete,
    std::function<void(Task&, const std::exception_ptr&)> onFailed) {
    auto queue = std::make_shared<TaskQueue>();
    // Must come before RunQueue, which may run the whole list and call a handler before it
    // returns.
    Prepare(*queue, tasks, std::move(onComplete), std::move(onFailed));
    queue->RunQueue();
    return queue;
}

void TasksExtensions::Prepare(TaskQueue& queue, const std::vector<std::shared_ptr<Task>>& tasks,
                              std::function<void()> onComplete,
                              std::function<void(Task&, const std::exception_ptr&)> onFailed) {
    // Not owned: a queue held by a global service would otherwise keep the container that holds
    // the service alive for ever.
    std::weak_ptr<Container> container = ContainerHolder::Container();
    for (const auto& task : tasks) queue.AddTask(task);
    queue.OnBeforeTaskStart = [container](Task& task) {
        std::shared_ptr<Container> live = container.lock();
        // The queue catches this throw and reports it as the failure of the task about to start.
        if (!live)
            throw std::logic_error("The container of the task list is gone: " + task.GetType().FullName() +
                                   " cannot be injected");
        live->BuildUp(task.GetType(), task);
    };
    // The queue calls this handler unchecked, so an empty one becomes a no-op.
    queue.OnQueueComplete = onComplete ? std::move(onComplete) : [] {};
    queue.OnQueueFailed = std::move(onFailed);
}

}  // namespace fox::core
