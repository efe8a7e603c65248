#include "devtools/startup/DevtoolsStartupEntries.h"

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "devtools/console/CheatingContextService.h"
#include "devtools/console/DevConsolePrintService.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/DevelopPhysicsContextService.h"
#include "devtools/console/DeveloperService.h"
#include "services/analytics/IAnalyticsLock.h"

namespace fox::devtools::startup {

namespace {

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
        // The battle's, ended with it.
        {"DevelopPhysicsContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<DevelopPhysicsContextService, core::GameContainer>>());
         }},
    };
}

}  // namespace fox::devtools::startup
