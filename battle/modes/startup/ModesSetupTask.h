#pragma once

#include <memory>

#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::battle::modes::startup {

// Puts into the battle scope what the mode services read of the match: the two sides and the room's
// control-point and points rules (the default rules set where the scope has none).
class ModesSetupTask final : public core::AutoCompletedTask {
    FOX_CLASS(ModesSetupTask, "GamePlay.Modes.ModesSetupTask", core::AutoCompletedTask)
    FOX_DEPENDENCIES(ModesSetupTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace fox::battle::modes::startup
