#pragma once

#include <functional>
#include <memory>

#include "core/di/Container.h"
#include "core/scenes/SceneManagerService.h"
#include "core/tasks/Task.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/TutorialDef.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::backend {

// The first scene after start-up: the initial tutorial when the rules say it is due, else the menu.
// Completes at once either way.
class InitialTutorialRunTask : public core::Task {
    FOX_CLASS(InitialTutorialRunTask, "FG.Core.Initialization.Tasks.InitialTutorialRunTask", core::Task)
    FOX_DEPENDENCIES(InitialTutorialRunTask, FOX_DEPENDENCY(_TutorialDefs), FOX_DEPENDENCY(_Container),
                     FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_SceneManager))

public:
    // Makes the initial tutorial's controller through the container, gives it its steps (add the
    // win contract, run the first battle, complete it), starts it, and calls back when it reports
    // Complete. The menu's tutorial feature provides it (menu::tutorial::UseInitialTutorial); without
    // one a due tutorial cannot run and the menu is loaded instead, leaving the profile's tutorials as
    // they are.
    using TutorialStarter = std::function<void(core::Container& container, std::function<void()> onComplete)>;
    static void SetTutorialStarter(TutorialStarter starter);

    void Run() override;

private:
    std::shared_ptr<shared::DefsList<shared::TutorialDef>> _TutorialDefs;
    std::shared_ptr<core::Container> _Container;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Not owned: a scene change's queue may hold this task.
    std::weak_ptr<core::SceneManagerService> _SceneManager;
};

// Binds the scene-choice entry of the start-up lists.
void BindSceneChoiceStartupTasks();
void UnbindSceneChoiceStartupTasks();

}  // namespace fox::backend
