/*
 * Supplies the single movement entry, pairing the name MovementContextService with a factory from
 * the shared game service helper.
 */
#include "battle/startup/MovementStartupEntries.h"

#include "battle/movement/MovementContextService.h"
#include "battle/startup/GameServiceEntry.h"

namespace fox::battle::movement::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        battle::startup::GameServiceEntry<MovementContextService>("MovementContextService"),
    };
}

}  // namespace fox::battle::movement::startup
