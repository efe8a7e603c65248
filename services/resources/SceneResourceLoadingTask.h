/*
 * Creates and loads the scene resource service through the injected container, then publishes the
 * same object under its interface. Run only guards the container and hands over to the base class;
 * the work itself is in AutoCompletedRun.
 */
#pragma once

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "services/resources/SceneResourceLoadingService.h"

namespace fox::services::resources {

// Registers and loads the scene resource service, also as the interface the scene load tasks and the
// matchmaking read.
class SceneResourceLoadingTask final : public core::AutoCompletedTask {
    FOX_CLASS(SceneResourceLoadingTask, "FG.Core.SceneResources.SceneResourceLoadingTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(SceneResourceLoadingTask, FOX_DEPENDENCY(_Container))
public:
    void Run() override {
        // AutoCompletedRun dereferences _Container without a check, so a missing one has to fail
        // the task here, before the base class's Run.
        if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneResourceLoadingService>(
                *_Container);
        // One instance under two types: whoever resolves the interface shares the state the
        // concrete service has loaded.
        _Container->RegisterInstance<core::ISceneResourceLoadingService>(
            std::static_pointer_cast<core::ISceneResourceLoadingService>(service));
    }

private:
    std::shared_ptr<core::Container> _Container;
};

}  // namespace fox::services::resources
