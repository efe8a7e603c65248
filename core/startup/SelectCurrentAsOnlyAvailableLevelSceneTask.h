#pragma once

#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// Makes the active battle scene the only map the matchmaker may choose. An active scene that is no
// scene type fails the list.
class SelectCurrentAsOnlyAvailableLevelSceneTask : public AutoCompletedTask {
    FOX_CLASS(SelectCurrentAsOnlyAvailableLevelSceneTask,
              "FG.Core.Initialization.Tasks.SelectCurrentAsOnlyAvailableLevelSceneTask", AutoCompletedTask)

public:
    void Run() override;

protected:
    void AutoCompletedRun() override;
};

}  // namespace fox::core
