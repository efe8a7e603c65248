/*
 * Lists the six services of the weapon interface, each made by the shared game service helper
 * under its class name without the namespace. Five come from the aim namespace and the sniper zoom
 * from the weapons one.
 */
#include "battle/startup/WeaponUiStartupEntries.h"

#include "battle/aim/GameUiEffectsService.h"
#include "battle/aim/crosshair/ConsumableTimerUiContextService.h"
#include "battle/aim/crosshair/CrossHairContextService.h"
#include "battle/aim/selection/WeaponSelectionUIGameContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "battle/weapons/sniper/SniperZoom.h"

namespace fox::battle::weaponui::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The braces fix the sequence of the entries: the crosshair stands ahead of the consumable
    // timer, and the general interface effects close the list. Moving a line changes the order
    // handed to the start-up.
    return {
        battle::startup::GameServiceEntry<aim::CrossHairContextService>("CrossHairContextService"),
        battle::startup::GameServiceEntry<aim::ConsumableTimerUiContextService>(
            "ConsumableTimerUiContextService"),
        battle::startup::GameServiceEntry<weapons::SniperZoomContextService>("SniperZoomContextService"),
        battle::startup::GameServiceEntry<aim::WeaponSelectionUIGameContextService>(
            "WeaponSelectionUIGameContextService"),
        battle::startup::GameServiceEntry<aim::EquipmentGameContextUiService>(
            "EquipmentGameContextUiService"),
        battle::startup::GameServiceEntry<aim::GameUiEffectsService>("GameUiEffectsService"),
    };
}

}  // namespace fox::battle::weaponui::startup
