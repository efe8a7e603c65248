#pragma once

#include "core/tasks/AutoCompletedTask.h"

namespace fox::backend::startup {

// Base list: loads the packaged definitions and publishes them through DefinitionsProviderService.
// A missing or unreadable definitions asset throws out of Run: the client cannot start without it.
class DefinitionsInitializationTask : public core::AutoCompletedTask {
    FOX_CLASS(DefinitionsInitializationTask, "FG.Core.Initialization.Tasks.DefinitionsInitializationTask",
              core::AutoCompletedTask)
public:
    static constexpr const char* DefinitionsPrefabPath = "Definitions/";
    static constexpr const char* DefinitionsPrefabName = "DefinitionsContainer";

protected:
    void AutoCompletedRun() override;
};

}  // namespace fox::backend::startup
