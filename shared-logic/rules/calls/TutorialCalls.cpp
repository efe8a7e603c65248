/*
 * Runs the two tutorial commands: both read their record first and discard it, then call the
 * tutorial module. The calls need nothing from the record, yet a read that throws still keeps the
 * module from running.
 */
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void CompleteCurrentTutorial(SharedLogicCore& e, const S::CommandContainer& c) {
    (void)e.ReadCommand<S::TutorialModule_CompleteCurrentTutorial>(c);
    e.Module<TutorialModule>().CompleteCurrentTutorial();
}

void StartNextTutorial(SharedLogicCore& e, const S::CommandContainer& c) {
    (void)e.ReadCommand<S::TutorialModule_StartNextTutorial>(c);
    e.Module<TutorialModule>().StartNextTutorial();
}

}  // namespace fox::shared::calls
