/*
 * Lists the animation services for startup, each as a name paired with a task factory that
 * GameServiceEntry makes from the service's type.
 */
#include "battle/animation/AnimationStartupEntries.h"

#include "battle/animation/AnimationContextService.h"
#include "battle/animation/UnitAnimatorServices.h"
#include "battle/startup/GameServiceEntry.h"

namespace fox::battle::animation::startup {
using battle::startup::GameServiceEntry;

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // The name strings repeat the type names by hand, so renaming a service means changing both
    // halves of its entry.
    return {
        GameServiceEntry<FirstPersonAnimatorService>("FirstPersonAnimatorService"),
        GameServiceEntry<ThirdPersonAnimatorService>("ThirdPersonAnimatorService"),
        GameServiceEntry<FpsCameraAnimatorService>("FpsCameraAnimatorService"),
        GameServiceEntry<AnimationContextService>("AnimationContextService"),
    };
}

}  // namespace fox::battle::animation::startup
