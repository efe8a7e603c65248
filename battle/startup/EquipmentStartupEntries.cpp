/*
 * Registers the equipment selection's data group and lists the equipment, selection screen and
 * pistol services for the game container.
 */
#include "battle/startup/EquipmentStartupEntries.h"

#include "battle/common/weapons/PistolService.h"
#include "battle/equipment/EquipmentGameContextService.h"
#include "battle/equipment/EquipmentSelectionControllers.h"
#include "battle/equipment/EquipmentSelectionUIGameContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::equipment::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // Done at the call and not in a task, so the group is registered before the selection services
    // load. Each further call of Entries registers it again.
    matchnet::protocol::DataGroupGetter::Register<EquipmentSelectionDataGroup>();
    return {
        GameServiceEntry<EquipmentGameContextService>("EquipmentGameContextService"),
        GameServiceEntry<EquipmentSelectionUIGameContextService>("EquipmentSelectionUIGameContextService"),
        GameServiceEntry<weapons::PistolService>("PistolService"),
    };
}

}  // namespace fox::battle::equipment::startup
