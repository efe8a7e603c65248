#pragma once

#include "core/data/IDataProvider.h"
#include "core/tasks/generic/BaseUnregisterTask.h"
#include "core/ui/PanelsContainer.h"

namespace fox::core {

// Drops the global registration of the panel set's data provider.
class BaseUnloadUITask : public BaseUnregisterTask<IDataProvider<PanelsContainer>> {
    FOX_CLASS(BaseUnloadUITask, "FG.Core.Initialization.Tasks.BaseUnloadUITask",
              BaseUnregisterTask<IDataProvider<PanelsContainer>>)
};

}  // namespace fox::core
