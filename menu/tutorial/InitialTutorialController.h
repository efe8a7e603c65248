#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialStepBase.h"
#include "runtime/Event.h"

namespace fox::menu::tutorial {

// A controller over plain steps that reports Complete once its last step has ended.
class StepListTutorialController : public TutorialController<TutorialStepBase> {
    FOX_CLASS(StepListTutorialController, "Features.Tutorial.StepListTutorialController",
              TutorialController<TutorialStepBase>)
public:
    // Appends the steps, in order.
    void Init(const std::vector<std::shared_ptr<TutorialStepBase>>& steps);
    void AfterSteps() override;

    // Safe to invoke with no one listening.
    rt::Event<> Complete;

protected:
    StepListTutorialController() = default;
};

// The new player's first start: a contract, the point-capture mode and the first battle.
class InitialTutorialController final : public StepListTutorialController {
    FOX_CLASS(InitialTutorialController, "Features.Tutorial.InitialTutorialController",
              StepListTutorialController)
public:
    static constexpr const char* kTutorialId = "InitialTutorial";
    std::string TutorialId() const override { return kTutorialId; }
};

// A tutorial inside a battle; nothing builds one yet.
class GameplayTutorialController final : public StepListTutorialController {
    FOX_CLASS(GameplayTutorialController, "Features.Tutorial.GameplayTutorialController",
              StepListTutorialController)
public:
    static constexpr const char* kTutorialId = "GameplayTutorial";
    std::string TutorialId() const override { return kTutorialId; }
};

}  // namespace fox::menu::tutorial
