#pragma once

#include <memory>

#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::battle::startup {

// Registers the battle's data groups, then registers and loads the unit construction service with what
// the battle scope holds of the match: the item services, the room client and who the local player is.
class UnitConstructionInitializationTask final : public core::AutoCompletedTask {
    FOX_CLASS(UnitConstructionInitializationTask, "GamePlay.Construction.UnitConstructionInitializationTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(UnitConstructionInitializationTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override;

private:
    // The battle scope's container: the service takes the battle context from it.
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace fox::battle::startup
