#include "battle/startup/DamageStartupEntries.h"

#include <memory>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/damage/DamageContextService.h"
#include "battle/damage/DamagePushContextService.h"
#include "battle/damage/buffing/SpeedStimContextService.h"
#include "battle/damage/effects/DamageEffectsContextService.h"
#include "battle/damage/effects/GameEffectsContextService.h"
#include "battle/damage/healing/HealContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"

namespace fox::battle::damage::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    RegisterDamageDataGroups();
    // The game effects service comes first in the battle's list, so a unit has its effects
    // controller before the damage effects service gives it the endless effects.
    return {
        GameServiceEntry<DamageContextService>("DamageContextService"),
        GameServiceEntry<DamagePushContextService>("DamagePushContextService"),
        GameServiceEntry<effects::GameEffectsContextService>("GameEffectsContextService"),
        GameServiceEntry<effects::DamageEffectsContextService>("DamageEffectsContextService"),
        GameServiceEntry<healing::HealContextService>("HealContextService"),
        GameServiceEntry<buffing::SpeedStimContextService>("SpeedStimContextService"),
    };
}

}  // namespace fox::battle::damage::startup
