#pragma once

#include "core/di/ContainerHolder.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Drops the scene container C from the global container. Its contents are not unloaded here: the
// scene's context was unloaded by the entry before.
template <class C>
class ContainerGenericDisposeTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(ContainerGenericDisposeTask,
                     (detail::GenericTaskName<ContainerGenericDisposeTask, C>(
                         "FG.Core.Initialization.Tasks.ContainerGenericDisposeTask")),
                     AutoCompletedTask)

protected:
    void AutoCompletedRun() override { ContainerHolder::Container()->Unregister<C>(); }
};

}  // namespace fox::core
