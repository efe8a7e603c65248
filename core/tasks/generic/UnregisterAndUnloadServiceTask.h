#pragma once

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/logging/ConsoleLog.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Removes the registration of S from C and unloads the service (a context unloads every service
// of its scope). Without C it only logs.
template <class S, class C = Container>
class UnregisterAndUnloadServiceTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(UnregisterAndUnloadServiceTask,
                     (detail::GenericTaskName<UnregisterAndUnloadServiceTask, S, C>(
                         "FG.Core.Initialization.Tasks.UnregisterAndUnloadServiceTask")),
                     AutoCompletedTask)
    FOX_DEPENDENCIES(UnregisterAndUnloadServiceTask, FOX_DEPENDENCY(_TService), FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override {
        // The global container cannot see into a scene container: take the service from C itself.
        if (std::shared_ptr<C> container = _Container) container->BuildUp(GetType(), *this);
        ConsoleLog::Write(LogType::Log, "Unloading <b>" + rt::TypeOf<S>().Name() + "</b>");
        if (_Container)
            ServiceInitializationExtensions::UnregisterAndUnloadService<S>(*_Container, _TService);
    }

private:
    std::shared_ptr<S> _TService;
    std::shared_ptr<C> _Container;
};

}  // namespace fox::core
