#pragma once

#include <memory>

#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::battle::modes::startup {

// The first of the mode services' entries: puts into the battle scope what they read of the match
// (the two sides, the room's control-point and points rules, the default rules set where the scope
// has none) and, while the battle's panels service holds no panels, the battle interface's panels from
// "Prefabs/UI/Builds/GameCanvas" (the battle's start-up loads it before its panels service); hands the
// ping indicator the room link; then registers and loads the team deathmatch set-up.
class ModesSetupTask final : public core::AutoCompletedTask {
    FOX_CLASS(ModesSetupTask, "GamePlay.Modes.ModesSetupTask", core::AutoCompletedTask)
    FOX_DEPENDENCIES(ModesSetupTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace fox::battle::modes::startup
