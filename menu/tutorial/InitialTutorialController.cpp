/*
 * Fills the inherited step list, skipping null steps, and turns the AfterSteps call into the
 * Complete event. Init appends, so calling it twice queues both lists.
 */
#include "menu/tutorial/InitialTutorialController.h"

namespace fox::menu::tutorial {

void StepListTutorialController::Init(const std::vector<std::shared_ptr<TutorialStepBase>>& steps) {
    for (const auto& step : steps)
        if (step) TutorialSteps.push_back(step);
}

void StepListTutorialController::AfterSteps() {
    Complete.Invoke();
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::StepListTutorialController)
FOX_TYPE(fox::menu::tutorial::InitialTutorialController)
FOX_TYPE(fox::menu::tutorial::GameplayTutorialController)
