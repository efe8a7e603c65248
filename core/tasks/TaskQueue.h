#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/tasks/Task.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// Runs tasks strictly one after another, each started when the previous one reported completion,
// and stops at the first reported failure. Completion is synchronous: a task that completes inside
// its Run starts the next one inside that call. The queue keeps every task it started alive, and
// leaves the task it waits on when destroyed.
class TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    std::function<void(Task&)> OnBeforeTaskStart = [](Task&) {};
    std::function<void()> OnQueueComplete = [] {};
    // Has no default: it must be set before the queue runs.
    std::function<void(Task&, const std::exception_ptr&)> OnQueueFailed;

    void AddTask(std::shared_ptr<Task> task);
    void RunQueue() { RunNextTask(nullptr); }
    // The completion handler: leaves `finished` (when given) and starts the next task, or reports
    // the end of the queue.
    void RunNextTask(Task* finished);
    // The failure handler: leaves the task and reports it; the remaining tasks never start.
    void OnFailed(Task& task, const std::exception_ptr& error);

    // Leaves the task it waits on and drops the tasks not yet started: the queue reports neither
    // completion nor failure afterwards. Safe from inside one of its tasks.
    void Stop();

    std::size_t PendingCount() const { return _tasks.size(); }
    // The task started last that has not reported its end yet, or null.
    const Task* Waiting() const { return attached_.empty() ? nullptr : attached_.back().task; }

private:
    struct Attachment {
        Task* task;
        rt::ScopedSubscription complete;
        rt::ScopedSubscription failed;
    };
    void Detach(Task& task);

    std::deque<std::shared_ptr<Task>> _tasks;
    std::vector<std::shared_ptr<Task>> started_;
    std::vector<Attachment> attached_;
};

}  // namespace fox::core
