#include "devtools/startup/DevtoolsStartupEntries.h"

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "devtools/console/CheatingContextService.h"
#include "devtools/console/DebugGameService.h"
#include "devtools/console/DevConsolePrintService.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/DevelopPhysicsContextService.h"
#include "devtools/console/DeveloperService.h"
#include "devtools/console/GameCheatingContextService.h"
#include "devtools/test-scenes/TestingContextService.h"
#include "devtools/test-scenes/TestingGameService.h"
#include "services/analytics/IAnalyticsLock.h"

namespace fox::devtools::startup {

namespace {

template <class TService>
std::shared_ptr<core::Task> BattleServiceTask() {
    return std::make_shared<core::RegisterAndLoadServiceTask<TService, core::GameContainer>>();
}

// The developer flags, also the analytics integrations' lock.
class DeveloperServiceTask final : public core::AutoCompletedTask {
    FOX_INLINE_CLASS(DeveloperServiceTask, "Devtools.Startup.DeveloperServiceTask", core::AutoCompletedTask)
    FOX_DEPENDENCIES(DeveloperServiceTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override {
        if (!_Container) return;
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<DeveloperService>(*_Container);
        _Container->RegisterInstance<services::analytics::IAnalyticsLock>(service);
    }

private:
    std::shared_ptr<core::Container> _Container;
};

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        // Global services of the base list, after the global canvas and its panels service.
        {"DevGameConsoleService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<DevGameConsoleService>>());
         }},
        {"DevConsolePrintService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<DevConsolePrintService>>());
         }},
        // Global, the last of the base list's developer tools: a start-up check may open the console.
        {"CheatingContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<CheatingContextService>>());
         }},
        // Global, of the back-end list.
        {"DeveloperService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<DeveloperServiceTask>()); }},
        // Global, the back-end list's last: the item grants read the client's data made before it.
        {"TestingContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<TestingContextService>>());
         }},
        // The battle's, ended with it.
        {"DevelopPhysicsContextService", &BattleServiceTask<DevelopPhysicsContextService>},
        {"DebugGameService", &BattleServiceTask<DebugGameService>},
        {"GameCheatingContextService", &BattleServiceTask<GameCheatingContextService>},
        {"TestingGameService", &BattleServiceTask<TestingGameService>},
    };
}

}  // namespace fox::devtools::startup
