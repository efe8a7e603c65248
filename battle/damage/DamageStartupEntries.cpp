#include "battle/damage/DamageStartupEntries.h"

#include <memory>

#include "battle/damage/DamageContextService.h"
#include "battle/damage/DamageDataGroups.h"
#include "battle/damage/DamagePushContextService.h"
#include "battle/damage/buffing/SpeedStimContextService.h"
#include "battle/damage/effects/DamageEffectsContextService.h"
#include "battle/damage/effects/GameEffectsContextService.h"
#include "battle/damage/healing/HealContextService.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"

namespace fox::battle::damage::startup {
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
    RegisterDamageDataGroups();
    // The game effects service comes first in the battle's list, so a unit has its effects
    // controller before the damage effects service gives it the endless effects.
    return {
        Entry<DamageContextService>("DamageContextService"),
        Entry<DamagePushContextService>("DamagePushContextService"),
        Entry<effects::GameEffectsContextService>("GameEffectsContextService"),
        Entry<effects::DamageEffectsContextService>("DamageEffectsContextService"),
        Entry<healing::HealContextService>("HealContextService"),
        Entry<buffing::SpeedStimContextService>("SpeedStimContextService"),
    };
}

}  // namespace fox::battle::damage::startup
