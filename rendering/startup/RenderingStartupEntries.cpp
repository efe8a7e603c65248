/*
 * Builds the named list of start-up tasks for the rendering services, after installing the hooks
 * that other layers call into this one through. The list holds factories, so asking for it creates
 * no task; each factory makes a new one when it is called. The graphics service has a task type of
 * its own because it is registered under a second interface, while the others go through the
 * shared register-and-load tasks.
 */
#include "rendering/startup/RenderingStartupEntries.h"

#include <memory>
#include <stdexcept>

#include "battle/startup/GameServiceEntry.h"
#include "core/di/MenuContainer.h"
#include "core/settings/GameSettingsState.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "rendering/graphics/GameMaterialChangeService.h"
#include "rendering/graphics/GamePlayUIBlurService.h"
#include "rendering/graphics/GraphicsService.h"
#include "rendering/graphics/MenuMaterialChangeService.h"
#include "rendering/graphics/MenuVignetteService.h"
#include "rendering/graphics/VignetteService.h"
#include "rendering/icons/ItemModelRenderContextService.h"
#include "rendering/icons/ObjectIconRenderContextService.h"
#include "rendering/shaders/PostProcessShaders.h"
#include "services/analytics/BattleAnalyticEventsDataAggregatorService.h"
#include "ui/post-process/IGraphicsFeatures.h"

namespace fox::rendering::startup {

namespace {

// The graphics service, also as the feature flags the interface layer's camera controllers read.
class RegisterGraphicsServiceTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterGraphicsServiceTask, "FG.Rendering.Initialization.RegisterGraphicsServiceTask",
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(RegisterGraphicsServiceTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        // AutoCompletedRun dereferences the container, so a missing one ends the task as failed
        // before the base class gets to call it.
        if (!_Container) return Fail(std::runtime_error("RegisterGraphicsServiceTask: no container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GraphicsService>(*_Container);
        // The same service is registered again under the interface, so users of either type share
        // one instance. It has to be loaded first, as the call above supplies it.
        _Container->RegisterInstance<ui::IGraphicsFeatures>(service);
    }

private:
    std::shared_ptr<core::Container> _Container;
};

// Wraps the plain register-and-load task of a service. The lambda captures nothing, so a factory
// can be copied and called repeatedly, with a new task each time.
template <class S>
backend::startup::TaskFactory RenderingService() {
    return
        [] { return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<S>>()); };
}

// The same for a task type that does more than register and load one service.
template <class TTask>
backend::startup::TaskFactory RenderingTask() {
    return [] { return std::shared_ptr<core::Task>(std::make_shared<TTask>()); };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // A fresh settings record takes the level the device probe proposes; the record is made before
    // the graphics service loads.
    core::GameSettingsState::DefaultGraphicsLevel = &GraphicsService::GetDefaultGraphicsLevel;
    // The aggregator asks for its default settings through this pointer. It is set before the list
    // is returned, and so before a task from that list can run.
    services::analytics::BattleAnalyticEventsDataAggregatorService::DefaultGraphicsSettings =
        &GraphicsService::DefaultGraphicsSettings;
    // The interface's colour correction draws through a pass only this layer has.
    PostProcessShaders::Register();
    // Menu services name core::MenuContainer as the task's second template argument; the two icon
    // services leave it out, and the battle ones are built by GameServiceEntry.
    return {
        {"GraphicsService", RenderingTask<RegisterGraphicsServiceTask>()},
        {"ItemModelRenderContextService", RenderingService<ItemModelRenderContextService>()},
        {"ObjectIconRenderContextService", RenderingService<ObjectIconRenderContextService>()},
        battle::startup::GameServiceEntry<GameMaterialChangeService>("GameMaterialChangeService"),
        backend::startup::TaskEntry<
            core::RegisterAndLoadServiceTask<MenuMaterialChangeService, core::MenuContainer>>(
            "MenuMaterialChangeService"),
        battle::startup::GameServiceEntry<VignetteService>("VignetteService"),
        battle::startup::GameServiceEntry<GamePlayUIBlurService>("GamePlayUIBlurService"),
        backend::startup::TaskEntry<
            core::RegisterAndLoadServiceTask<MenuVignetteService, core::MenuContainer>>(
            "MenuVignetteService"),
    };
}

}  // namespace fox::rendering::startup
