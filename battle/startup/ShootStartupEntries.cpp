/*
 * Supplies the entries of the shot, melee and signal interpreter services. Building the list also
 * has a side effect: it registers the shots' data group with the protocol's group getter.
 */
#include "battle/startup/ShootStartupEntries.h"

#include "battle/network/SignalInterpreterContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "battle/weapons/melee/MeleeContextService.h"
#include "battle/weapons/shoot/ShootContextService.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "core/di/GameContainer.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::weapons {

void RegisterShootDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<ShootDataGroup>();
}

}  // namespace fox::battle::weapons

namespace fox::battle::weapons::shoot::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // This happens while the list is built, before a task from it can run, so the group is already
    // known when the services load. Calling Entries again registers the group again.
    RegisterShootDataGroups();
    return {
        GameServiceEntry<ShootContextService>("ShootContextService"),
        GameServiceEntry<MeleeContextService>("MeleeContextService"),
        GameServiceEntry<network::SignalInterpreterContextService>("SignalInterpreterContextService"),
    };
}

}  // namespace fox::battle::weapons::shoot::startup
