/*
 * Lists the startup task that registers and loads the weapon service, paired with its name.
 */
#include "battle/weapons/WeaponStartupEntries.h"

#include <memory>

#include "battle/weapons/WeaponGameContextService.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::weapons::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"WeaponGameContextService",
         [] {
             // The explicit conversion to the base pointer fixes the lambda's return type; each
             // call makes a fresh task.
             return std::shared_ptr<core::Task>(
                 std::make_shared<
                     core::RegisterAndLoadServiceTask<WeaponGameContextService, core::GameContainer>>());
         }},
    };
}

}  // namespace fox::battle::weapons::startup
