/*
 * Reads the progress command's record and passes its challenge event to ChallengesModule; the
 * local keeps the record alive while the event is used.
 */
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/ChallengesModule.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"

namespace fox::shared::calls {

void AddProgress(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ChallengesModule_AddProgress>(c);
    e.Module<ChallengesModule>().AddProgress(Fields(r).challengeEvent);
}

}  // namespace fox::shared::calls
