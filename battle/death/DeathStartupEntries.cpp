/*
 * Builds the death feature's startup list: Entries registers the data groups, then pairs each
 * service's name with a factory that makes its register-and-load task when called.
 */
#include "battle/death/DeathStartupEntries.h"

#include <memory>

#include "battle/death/DeathContextService.h"
#include "battle/death/DeathDataGroup.h"
#include "battle/death/ImmortalityService.h"
#include "battle/death/RagdollService.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::death::startup {
namespace {

template <class S>
std::pair<std::string, backend::startup::TaskFactory> Entry(const char* name) {
    return {name, [] {
                return std::shared_ptr<core::Task>(
                    std::make_shared<core::RegisterAndLoadServiceTask<S, core::GameContainer>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // Runs on each call of Entries, before any factory in the returned list can be called.
    RegisterDeathDataGroups();
    return {
        Entry<RagdollService>("RagdollService"),
        Entry<DeathContextService>("DeathContextService"),
        Entry<ImmortalityService>("ImmortalityService"),
    };
}

}  // namespace fox::battle::death::startup
