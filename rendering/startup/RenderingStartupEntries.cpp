#include "rendering/startup/RenderingStartupEntries.h"

#include <memory>

#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "rendering/icons/ItemModelRenderContextService.h"
#include "rendering/icons/ObjectIconRenderContextService.h"

namespace fox::rendering::startup {

namespace {

template <class S>
backend::startup::TaskFactory RenderingService() {
    return
        [] { return std::shared_ptr<core::Task>(std::make_shared<core::RegisterAndLoadServiceTask<S>>()); };
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"ItemModelRenderContextService", RenderingService<ItemModelRenderContextService>()},
        {"ObjectIconRenderContextService", RenderingService<ObjectIconRenderContextService>()},
    };
}

}  // namespace fox::rendering::startup
