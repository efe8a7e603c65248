#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Creates a new scene container C whose parent is the global container, and registers it there
// under C (replacing the container of an earlier visit of the scene).
template <class C>
class ContainerGenericInitializationTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(ContainerGenericInitializationTask,
                     (detail::GenericTaskName<ContainerGenericInitializationTask, C>(
                         "FG.Core.Initialization.Tasks.ContainerGenericInitializationTask")),
                     AutoCompletedTask)
    FOX_DEPENDENCIES(ContainerGenericInitializationTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        if (!_Container) return Fail(detail::MissingDependency<Container>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        auto scene = std::make_shared<C>();
        scene->ParentContainer = _Container;
        _Container->RegisterInstance<C>(std::move(scene));
    }

private:
    std::shared_ptr<Container> _Container;
};

}  // namespace fox::core
