#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Registers S as the singleton of I in C; S is made on the first resolve, not by the task.
template <class I, class S = I, class C = Container>
class BaseServiceInitializationTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(BaseServiceInitializationTask,
                     (detail::GenericTaskName<BaseServiceInitializationTask, I, S, C>(
                         "FG.Core.Initialization.Tasks.BaseServiceInitializationTask")),
                     AutoCompletedTask)
    FOX_DEPENDENCIES(BaseServiceInitializationTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        if (!_Container) return Fail(detail::MissingDependency<C>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override { _Container->template RegisterSingleton<I, S>(); }

private:
    std::shared_ptr<C> _Container;
};

}  // namespace fox::core
