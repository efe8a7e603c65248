#include "core/tasks/TaskQueue.h"

#include <stdexcept>

namespace fox::core {

void TaskQueue::Stop() {
    // Ended as removals, not as a queue that is gone: a completion under way still reaches it.
    for (Attachment& a : attached_) {
        a.complete.Reset();
        a.failed.Reset();
    }
    attached_.clear();
    _tasks.clear();
}

void TaskQueue::AddTask(std::shared_ptr<Task> task) {
    if (!task) throw std::invalid_argument("TaskQueue::AddTask: null task");
    _tasks.push_back(std::move(task));
}

void TaskQueue::Detach(Task& task) {
    for (auto it = attached_.begin(); it != attached_.end(); ++it) {
        if (it->task == &task) {
            it->complete.Reset();
            it->failed.Reset();
            attached_.erase(it);
            return;
        }
    }
}

void TaskQueue::RunNextTask(Task* finished) {
    if (finished) Detach(*finished);
    if (_tasks.empty()) {
        OnQueueComplete();
        return;
    }
    std::shared_ptr<Task> task = std::move(_tasks.front());
    _tasks.pop_front();
    started_.push_back(task);
    // Appended after the listeners already attached, which therefore run before the queue moves on.
    attached_.push_back(Attachment{task.get(),
                                   task->OnComplete.Subscribe([this](Task& t) { RunNextTask(&t); }),
                                   task->OnFailed.Subscribe<&TaskQueue::OnFailed>(this)});
    // A task that cannot be prepared (injected) fails instead of running without its dependencies.
    try {
        OnBeforeTaskStart(*task);
    } catch (...) {
        task->OnFailed.Invoke(*task, std::current_exception());
        return;
    }
    task->Run();
}

void TaskQueue::OnFailed(Task& task, const std::exception_ptr& error) {
    Detach(task);
    if (!OnQueueFailed) throw std::logic_error("TaskQueue: a task failed and OnQueueFailed is not set");
    OnQueueFailed(task, error);
}

}  // namespace fox::core
