/*
 * Registers the data groups for death and for the killer's arsenal, then lists the services that
 * go with them. Registration happens at the call itself, while the services are made later by
 * their tasks.
 */
#include "battle/startup/DeathStartupEntries.h"

#include <memory>

#include "battle/common/death/DeathDataGroup.h"
#include "battle/death/DeathContextService.h"
#include "battle/death/ImmortalityService.h"
#include "battle/death/RagdollService.h"
#include "battle/death/killer-arsenal/ArsenalDataGroup.h"
#include "battle/death/killer-arsenal/KillerArsenalUIGameContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"

namespace fox::battle::death::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // Both registrations come before the return, so they are done before a service from this list
    // loads.
    RegisterDeathDataGroups();
    RegisterArsenalDataGroups();
    return {
        GameServiceEntry<RagdollService>("RagdollService"),
        GameServiceEntry<DeathContextService>("DeathContextService"),
        GameServiceEntry<ImmortalityService>("ImmortalityService"),
        GameServiceEntry<KillerArsenalUIGameContextService>("KillerArsenalUIGameContextService"),
    };
}

}  // namespace fox::battle::death::startup
