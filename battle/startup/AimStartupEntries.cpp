/*
 * Lists the aim, detection and auto-shoot services as entries that register and load each one in
 * the game container. The battle's list appends them one by one without sorting, so the order
 * written here survives there.
 */
#include "battle/startup/AimStartupEntries.h"

#include "battle/aim/AimContextService.h"
#include "battle/detection/UnitDetectionContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "battle/weapons/auto-shoot/AutoShootContextService.h"

namespace fox::battle::aim::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        battle::startup::GameServiceEntry<AimContextService>("AimContextService"),
        battle::startup::GameServiceEntry<detection::UnitDetectionContextService>(
            "UnitDetectionContextService"),
        battle::startup::GameServiceEntry<weapons::AutoShootContextService>("AutoShootContextService"),
    };
}

}  // namespace fox::battle::aim::startup
