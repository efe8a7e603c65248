#include "rendering/startup/RenderingStartupEntries.h"

#include <memory>

#include "battle/startup/GameServiceEntry.h"
#include "core/di/MenuContainer.h"
#include "core/settings/GameSettingsState.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "rendering/graphics/GameMaterialChangeService.h"
#include "rendering/graphics/GraphicsService.h"
#include "rendering/graphics/MenuMaterialChangeService.h"
#include "rendering/icons/ItemModelRenderContextService.h"
#include "rendering/icons/ObjectIconRenderContextService.h"
#include "rendering/shaders/PostProcessShaders.h"
#include "services/analytics/BattleAnalyticEventsDataAggregatorService.h"

namespace fox::rendering::startup {

namespace {

template <class S>
backend::startup::TaskFactory RenderingService() {
    return
        [] { return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<S>>()); };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // A fresh settings record takes the level the device probe proposes; the record is made before
    // the graphics service loads.
    core::GameSettingsState::DefaultGraphicsLevel = &GraphicsService::GetDefaultGraphicsLevel;
    services::analytics::BattleAnalyticEventsDataAggregatorService::DefaultGraphicsSettings =
        &GraphicsService::DefaultGraphicsSettings;
    // The interface's colour correction draws through a pass only this layer has.
    PostProcessShaders::Register();
    return {
        {"GraphicsService", RenderingService<GraphicsService>()},
        {"ItemModelRenderContextService", RenderingService<ItemModelRenderContextService>()},
        {"ObjectIconRenderContextService", RenderingService<ObjectIconRenderContextService>()},
        battle::startup::GameServiceEntry<GameMaterialChangeService>("GameMaterialChangeService"),
        backend::startup::TaskEntry<
            core::RegisterAndLoadServiceTask<MenuMaterialChangeService, core::MenuContainer>>(
            "MenuMaterialChangeService"),
    };
}

}  // namespace fox::rendering::startup
