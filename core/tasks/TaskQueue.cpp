#include "core/tasks/TaskQueue.h"

#include <stdexcept>

namespace fox::core {

TaskQueue::~TaskQueue() {
    for (const Attachment& a : attached_) {
        a.task->OnComplete.Remove(a.complete);
        a.task->OnFailed.Remove(a.failed);
    }
}

void TaskQueue::Stop() {
    for (const Attachment& a : attached_) {
        a.task->OnComplete.Remove(a.complete);
        a.task->OnFailed.Remove(a.failed);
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
            task.OnComplete.Remove(it->complete);
            task.OnFailed.Remove(it->failed);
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
    Attachment a{task.get(), {}, {}};
    a.complete = task->OnComplete.Add([this](Task& t) { RunNextTask(&t); });
    a.failed = task->OnFailed.Add([this](Task& t, const std::exception_ptr& e) { OnFailed(t, e); });
    attached_.push_back(a);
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
