#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/ContainerHolder.h"
#include "core/scenes/ClientScenes.h"
#include "core/startup/InitializationParameters.h"
#include "core/startup/InitializerBase.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/TasksExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/SceneManager.h"
#include "runtime/DescribeException.h"

namespace fox::core::testing {

// What the test tasks did, in order.
inline std::vector<std::string>& StartUpTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Completes at once and notes its name.
class NoteTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(NoteTask, "Test.StartUp.NoteTask", AutoCompletedTask)
public:
    explicit NoteTask(std::string name = {}) : name_(std::move(name)) {}

protected:
    void AutoCompletedRun() override { StartUpTrace().push_back(name_); }

private:
    std::string name_;
};

// Fails at once.
class FailTask : public Task {
    FOX_INLINE_CLASS(FailTask, "Test.StartUp.FailTask", Task)
public:
    void Run() override { Fail(std::runtime_error("broken on purpose")); }
};

// Runs lists on the global container with the client's scenes in the engine's build list; forgets
// the start-up, the test's bindings and the scene manager's queues afterwards.
class StartUpTest : public CoreEngineTest {
protected:
    StartUpTest() {
        StartUpTrace().clear();
        ClientScenes::Register(engine().scenes());
    }
    ~StartUpTest() override {
        InitializerBase::ResetStartUp();
        for (const std::string& entry : bound_) InitializationParameters::Unbind(entry);
        queues_.clear();
    }

    void Bind(const std::string& entry, InitializationParameters::TaskFactory factory) {
        InitializationParameters::Bind(entry, std::move(factory));
        bound_.push_back(entry);
    }
    void BindNote(const std::string& entry) {
        Bind(entry, [entry] { return std::make_shared<NoteTask>(entry); });
    }

    struct Outcome {
        bool completed = false;
        std::string failedTask;
        std::string error;
    };
    std::shared_ptr<Outcome> RunList(const TaskList& tasks) {
        auto outcome = std::make_shared<Outcome>();
        queues_.push_back(TasksExtensions::RunTasksListAsQueue(
            tasks, [outcome] { outcome->completed = true; },
            [outcome](Task& task, const std::exception_ptr& e) {
                outcome->failedTask = task.GetType().Name();
                outcome->error = rt::DescribeException(e);
            }));
        return outcome;
    }

    // Makes the engine scene of the name the active one, as when the engine opened it first.
    void OpenScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        step().Step(0.02f);
    }

    std::vector<std::string> bound_;
    std::vector<std::shared_ptr<TaskQueue>> queues_;
};

}  // namespace fox::core::testing
