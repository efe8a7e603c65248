#pragma once

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Creates S, registers it in C as S, injects it from C (and so from C's parent), initializes and
// loads it.
template <class S, class C = Container>
class RegisterAndLoadServiceTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterAndLoadServiceTask,
                     (detail::GenericTaskName<RegisterAndLoadServiceTask, S, C>(
                         "FG.Core.Initialization.Tasks.RegisterAndLoadServiceTask")),
                     AutoCompletedTask)
    FOX_DEPENDENCIES(RegisterAndLoadServiceTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        // A scene container asked for before its scene's list made it.
        if (!_Container) return Fail(detail::MissingDependency<C>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        ServiceInitializationExtensions::RegisterAndLoadNewService<S>(*_Container);
    }

private:
    std::shared_ptr<C> _Container;
};

}  // namespace fox::core
