#include "core/tasks/TasksExtensions.h"

#include "core/di/ContainerHolder.h"

namespace fox::core {

std::shared_ptr<TaskQueue> TasksExtensions::RunTasksListAsQueue(
    const std::vector<std::shared_ptr<Task>>& tasks, std::function<void()> onComplete,
    std::function<void(Task&, const std::exception_ptr&)> onFailed) {
    auto queue = std::make_shared<TaskQueue>();
    std::shared_ptr<Container> container = ContainerHolder::Container();
    for (const auto& task : tasks) queue->AddTask(task);
    queue->OnBeforeTaskStart = [container](Task& task) { container->BuildUp(task.GetType(), task); };
    queue->OnQueueComplete = onComplete ? std::move(onComplete) : [] {};
    queue->OnQueueFailed = std::move(onFailed);
    queue->RunQueue();
    return queue;
}

}  // namespace fox::core
