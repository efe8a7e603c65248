/*
 * Keeps one step of a tutorial visible at a time by switching game objects on and off. The current
 * container is held in a Ref of its own beside the list, so a remap has to visit both.
 */
#include "menu/tutorial/TutorialView.h"

#include <stdexcept>

namespace fox::menu::tutorial {

std::vector<std::shared_ptr<TutorialStepBase>> TutorialView::GetSteps() {
    std::vector<std::shared_ptr<TutorialStepBase>> steps;
    steps.reserve(_StepContainers.size());
    // An empty reference gives a null entry instead of being skipped, so index i of the result
    // still belongs to container i.
    for (const auto& container : _StepContainers)
        steps.push_back(container ? container->GetTutorialStep() : nullptr);
    return steps;
}

void TutorialView::SetStepObjectsActive(StepContainer& container, bool active) {
    for (const auto& object : container.ActiveStepObjects())
        if (object) object->SetActive(active);
    container.gameObject()->SetActive(active);
}

void TutorialView::ActivateStepObjects(const std::string& stepId) {
    // Hiding comes before showing, so an object listed by both the old and the new step ends up
    // active.
    if (StepContainer* current = _CurrentActiveStep.get()) SetStepObjectsActive(*current, false);
    _CurrentActiveStep = {};
    for (const auto& container : _StepContainers) {
        if (!container || container->StepId() != stepId) continue;
        _CurrentActiveStep = container;
        SetStepObjectsActive(*container, true);
        return;
    }
    // By now the old step is hidden and the current one cleared, so a caller that catches this has
    // no step on screen.
    throw std::invalid_argument("No tutorial step container " + stepId);
}

void TutorialView::ShowAnnouncement(const std::string& text, float duration) {
    if (_Announcement) _Announcement->Show(text, duration);
}

void TutorialView::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& container : _StepContainers) remap(container);
    remap(_Announcement);
    remap(_CurrentActiveStep);
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::TutorialView)

FOX_TYPE(fox::menu::tutorial::StepContainer)
