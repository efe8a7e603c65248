#include "battle/bots/director/DirectorStartupEntries.h"

#include <memory>

#include "battle/bots/director/AIDirectorContextService.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::ai::director::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"AIDirectorContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<AIDirectorContextService, core::GameContainer>>());
         }},
    };
}

}  // namespace fox::battle::ai::director::startup
