#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// Puts matchmaking into test mode, for a battle scene opened on its own.
class ForceTestModeTask : public AutoCompletedTask {
    FOX_CLASS(ForceTestModeTask, "FG.Core.Initialization.Tasks.ForceTestModeTask", AutoCompletedTask)
    FOX_DEPENDENCIES(ForceTestModeTask, FOX_DEPENDENCY(_MatchmakerConnectionSettings))

protected:
    void AutoCompletedRun() override {
        if (_MatchmakerConnectionSettings) _MatchmakerConnectionSettings->TestMode = true;
    }

private:
    std::shared_ptr<MatchmakerConnectionSettings> _MatchmakerConnectionSettings;
};

}  // namespace fox::core
