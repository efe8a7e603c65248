/*
 * Lists the camera services for the battle scope and offers the camera service a second time, as
 * the provider of CameraData, so that readers can depend on the data alone.
 */
#include "battle/startup/CameraStartupEntries.h"

#include "battle/cameras/CameraContextService.h"
#include "battle/common/cameras/CameraShakeService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/MapRegisteredServiceTo.h"

namespace fox::battle::cameras::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    using backend::startup::TaskEntry;
    using battle::startup::GameServiceEntry;
    // The mapping entry must stay behind the CameraContextService entry, whose registered service
    // it maps.
    return {
        GameServiceEntry<CameraContextService>("CameraContextService"),
        TaskEntry<core::MapRegisteredServiceTo<CameraContextService, core::IDataProvider<CameraData>,
                                               core::GameContainer>>(
            "also register CameraContextService as IDataProvider<CameraData>"),
        GameServiceEntry<CameraShakeService>("CameraShakeService"),
    };
}

}  // namespace fox::battle::cameras::startup
