#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/startup/StartUpOutcome.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskList.h"
#include "core/tasks/TaskQueue.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// The start-up component of a scene that can start the client. When the engine creates it, it
// registers its settings and runs the base list followed by its scene's list; only the first
// initializer of the process ever starts a queue, so that a scene opened on its own and later
// loaded by the normal flow does not start anything twice.
class InitializerBase : public engine::MonoBehaviour {
    FOX_CLASS(InitializerBase, "InitializerBase", engine::MonoBehaviour)

public:
    // Scene settings.
    std::shared_ptr<MatchmakerConnectionSettings> _MatchmakerConnectionSettings =
        std::make_shared<MatchmakerConnectionSettings>();
    std::shared_ptr<SceneTypeAccordingMap> _SceneTypeAccordingMap =
        std::make_shared<SceneTypeAccordingMap>(SceneTypeAccordingMap::Default());
    bool RunInBackground = true;
    bool Disabled = false;
    bool Complete = false;

    // The scene-specific list that runs after the base tasks.
    virtual TaskList ServicesInitializationTasks() = 0;

    void Awake() override;

    // Whether some initializer has started the process's start-up.
    static bool InitializationRequested();
    // The start-up queue, kept alive for the life of the process.
    static const std::shared_ptr<TaskQueue>& StartUpQueue();
    // How the process's start-up stands: running from the first initializer's start until its queue
    // completes, a task fails, or the engine catches an exception meanwhile.
    static const StartUpOutcome& Outcome();
    // Forgets the start-up, as a new process would: drops the queues of the global scene manager and
    // unloads the context of a scene scope still loaded, then the core context; the outcome goes back
    // to not started. For the end of the process and for tests and tools that start the client more
    // than once in one process; never while one of those queues is running a task.
    static void ResetStartUp();

protected:
    // The console line that marks the start of a list in the start-up queue.
    static std::string ListLine(const std::string& list, std::size_t count);

    virtual void RegisterInstances() {}
    virtual void RegisterSettings();
    virtual void ServicesInitializationComplete();
    virtual void ServicesInitializationFailed(Task& task, const std::exception_ptr& error);
};

}  // namespace fox::core
