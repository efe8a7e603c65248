/*
 * Applies the challenge progress command by handing the recorded event to the challenges module; a
 * nil record throws in Fields before any progress is added.
 */
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void AddProgress(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ChallengesModule_AddProgress>(c);
    e.Module<ChallengesModule>().AddProgress(Fields(r).challengeEvent);
}

}  // namespace fox::shared::calls
