/*
 * Builds the first-start tutorial, runs it and passes its end on to the caller's callback, which
 * may be empty. A switch installs this function as the start-up's tutorial starter or clears it.
 */
#include "menu/tutorial/InitialTutorialStarter.h"

#include <memory>
#include <string>
#include <utility>

#include "backend/startup/InitialTutorialRunTask.h"
#include "core/logging/ConsoleLog.h"
#include "menu/tutorial/InitialTutorialController.h"
#include "menu/tutorial/TutorialSteps.h"

namespace fox::menu::tutorial {

void StartInitialTutorial(core::Container& container, std::function<void()> onComplete) {
    auto controller = std::make_shared<InitialTutorialController>();
    // Dependencies are supplied before the steps are added and started.
    container.BuildUp(controller);
    controller->Init({std::make_shared<AddWinContractStep>(), std::make_shared<FirstBattleRunStep>(),
                      std::make_shared<FirstBattleCompletedStep>()});
    // The handler below captures this copy and not the controller, which would otherwise own
    // itself through its own event.
    const std::string id = controller->TutorialId();
    core::ConsoleLog::Log("tutorial " + id + " started");
    controller->StartTutorial();
    // After the start: a tutorial whose steps all end at once reports nothing.
    controller->Complete += [id, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        core::ConsoleLog::Log("tutorial " + id + " completed");
    };
}

void UseInitialTutorial(bool use) {
    backend::InitialTutorialRunTask::SetTutorialStarter(
        use ? backend::InitialTutorialRunTask::TutorialStarter(&StartInitialTutorial) : nullptr);
}

}  // namespace fox::menu::tutorial
