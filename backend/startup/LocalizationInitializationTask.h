#pragma once

#include "core/tasks/AutoCompletedTask.h"

namespace fox::backend::startup {

// Base list: the localization over the definitions' localization table. Every consumer of
// ILocalization receives the one LocalizationData singleton; the LocalizationService made here only
// chooses and stores the device's locale for it.
class LocalizationInitializationTask : public core::AutoCompletedTask {
    FOX_CLASS(LocalizationInitializationTask, "FG.Core.Initialization.Tasks.LocalizationInitializationTask",
              core::AutoCompletedTask)

protected:
    void AutoCompletedRun() override;
};

}  // namespace fox::backend::startup
