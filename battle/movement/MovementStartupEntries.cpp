/*
 * Offers one named startup entry. Its factory makes a new task at each call, one that registers
 * MovementContextService with the GameContainer and loads it; listing the entries builds no task.
 */
#include "battle/movement/MovementStartupEntries.h"

#include <memory>

#include "battle/movement/MovementContextService.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::movement::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"MovementContextService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<MovementContextService, core::GameContainer>>());
         }},
    };
}

}  // namespace fox::battle::movement::startup
