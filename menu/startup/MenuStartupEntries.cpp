#include "menu/startup/MenuStartupEntries.h"

#include <memory>

#include "core/di/MenuContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "menu/arsenal/screen/ClientContextDataContextService.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/services/EndDayTimerService.h"
#include "menu/session/GameSessionService.h"

namespace fox::menu::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        // Global services, loaded with the back-end services.
        {"ClientContextDataContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<ClientContextDataContextService>>());
         }},
        {"SharedLogicSignalRouterContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<SharedLogicSignalRouterContextService>>());
         }},
        {"GameSessionService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<GameSessionService>>());
         }},
        {"EndDayTimerService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<EndDayTimerService, core::MenuContainer>>());
         }},
    };
}

}  // namespace fox::menu::startup
