#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "menu/tutorial/TutorialAnnouncement.h"
#include "menu/tutorial/TutorialStepBase.h"

namespace fox::menu::tutorial {

// The scene side of one tutorial step: its id, the objects shown while it is current, and the step it
// configures.
class StepContainer : public engine::MonoBehaviour {
    FOX_CLASS(StepContainer, "Tutorial.StepContainer", engine::MonoBehaviour)
public:
    std::string _StepId;
    std::vector<engine::Ref<engine::GameObject>> _ActiveStepObjects;

    const std::string& StepId() const { return _StepId; }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveStepObjects() const {
        return _ActiveStepObjects;
    }
    virtual std::shared_ptr<TutorialStepBase> GetTutorialStep() = 0;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& object : _ActiveStepObjects) remap(object);
    }

protected:
    StepContainer() = default;
};

// A tutorial's view in its scene: one container per step, the current step's objects shown, and the
// announcements. Nothing in the client uses it yet.
class TutorialView final : public engine::MonoBehaviour {
    FOX_CLASS(TutorialView, "Tutorial.TutorialView", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<StepContainer>> _StepContainers;
    engine::Ref<TutorialAnnouncement> _Announcement;

    // Every container's step, in container order.
    std::vector<std::shared_ptr<TutorialStepBase>> GetSteps();
    // Hides the current container's objects and shows those of the first container with the id;
    // std::invalid_argument when none has it.
    void ActivateStepObjects(const std::string& stepId);
    void ShowAnnouncement(const std::string& text, float duration);

    StepContainer* CurrentActiveStep() const { return _CurrentActiveStep.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    static void SetStepObjectsActive(StepContainer& container, bool active);

    engine::Ref<StepContainer> _CurrentActiveStep;
};

}  // namespace fox::menu::tutorial
