/*
 * Supplies the single weapon entry, pairing the name WeaponGameContextService with a factory from
 * the shared game service helper.
 */
#include "battle/startup/WeaponStartupEntries.h"

#include "battle/startup/GameServiceEntry.h"
#include "battle/weapons/WeaponGameContextService.h"

namespace fox::battle::weapons::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        battle::startup::GameServiceEntry<WeaponGameContextService>("WeaponGameContextService"),
    };
}

}  // namespace fox::battle::weapons::startup
