#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/TasksExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "runtime/DescribeException.h"

namespace fox::core::testing {

// Completes at once and notes that it ran: the mark of a list that went on.
class MarkTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(MarkTask, "Test.GenericTasks.MarkTask", AutoCompletedTask)
public:
    bool ran = false;

protected:
    void AutoCompletedRun() override { ran = true; }
};

// Runs task lists on the global container as the initializers do, keeping what they reported.
class GenericTaskTest : public CoreEngineTest {
protected:
    struct Outcome {
        bool completed = false;
        const Task* failed = nullptr;
        std::string error;
    };

    std::shared_ptr<Outcome> RunList(std::vector<std::shared_ptr<Task>> tasks) {
        auto outcome = std::make_shared<Outcome>();
        queues_.push_back(TasksExtensions::RunTasksListAsQueue(
            tasks, [outcome] { outcome->completed = true; },
            [outcome](Task& task, const std::exception_ptr& e) {
                outcome->failed = &task;
                outcome->error = rt::DescribeException(e);
            }));
        return outcome;
    }

    std::vector<std::shared_ptr<TaskQueue>> queues_;
};

}  // namespace fox::core::testing
