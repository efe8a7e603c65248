#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::backend {

// Loads the asset "Config/ABTestSettings" and registers its ABTestSettings in the global container;
// without the asset the record's defaults (no forced group) are registered, with a warning.
class ABTestSettingsProviderTask final : public core::AutoCompletedTask {
    FOX_CLASS(ABTestSettingsProviderTask, "Nimbus.ABTesting.ABTestSettingsProviderTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(ABTestSettingsProviderTask, FOX_DEPENDENCY(_ResourceLoaderService))

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
};

}  // namespace fox::backend
