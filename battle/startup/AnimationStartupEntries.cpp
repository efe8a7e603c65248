#include "battle/startup/AnimationStartupEntries.h"

#include "battle/animation/AnimationContextService.h"
#include "battle/common/animation/UnitAnimatorServices.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/MenuContainer.h"

namespace fox::battle::animation::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        GameServiceEntry<FirstPersonAnimatorService>("FirstPersonAnimatorService"),
        GameServiceEntry<ThirdPersonAnimatorService>("ThirdPersonAnimatorService"),
        GameServiceEntry<FpsCameraAnimatorService>("FpsCameraAnimatorService"),
        GameServiceEntry<AnimationContextService>("AnimationContextService"),
        // The menu's preview animators swap clips the battle's way; bound here since the menu's library
        // stands beside the battle's, not above it.
        backend::startup::TaskEntry<
            core::RegisterAndLoadServiceTask<MenuUnitAnimatorService, core::MenuContainer>>(
            "MenuUnitAnimatorService"),
    };
}

}  // namespace fox::battle::animation::startup
