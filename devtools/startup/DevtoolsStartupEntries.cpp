#include "devtools/startup/DevtoolsStartupEntries.h"

#include <memory>

#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "devtools/console/CheatingContextService.h"
#include "devtools/console/DevConsolePrintService.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/DeveloperService.h"

namespace fox::devtools::startup {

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
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<DeveloperService>>());
         }},
    };
}

}  // namespace fox::devtools::startup
