#pragma once

#include "core/di/ContainerHolder.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Drops the unnamed registration of T from the global container.
template <class T>
class BaseUnregisterTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(
        BaseUnregisterTask,
        (detail::GenericTaskName<BaseUnregisterTask, T>("FG.Core.Initialization.Tasks.BaseUnregisterTask")),
        AutoCompletedTask)

protected:
    void AutoCompletedRun() override { ContainerHolder::Container()->Unregister<T>(); }
};

}  // namespace fox::core
