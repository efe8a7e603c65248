/*
 * Drives the hint bubble: ShowHint fills in the texts and the button and raises the animator's
 * flag, HideStatement lowers it. Hidden and Visible read the animator's actual state, so they lag
 * behind the flag while a transition plays.
 */
#include "menu/tutorial/TextHintWidget.h"

#include "engine/scene/Transform.h"
#include "menu/tutorial/TutorialExtensions.h"

namespace fox::menu::tutorial {

void TextHintWidget::Awake() {
    _AnimatorController = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (auto* animator = _AnimatorController.get())
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // The resting place, taken before a hint can move the bubble; ShowHint returns to it when no
    // position is given.
    _StartPos = transform()->position();
}

void TextHintWidget::ShowHint(TextHint hint, const std::optional<ButtonSetup>& buttonSetup,
                              const std::optional<engine::Vector3>& position) {
    _CurrentHint = std::move(hint);
    if (auto* animator = _AnimatorController.get()) animator->SetBool(VisibleFlag, true);
    if (auto* container = ButtonContainer.get()) container->SetActive(buttonSetup.has_value());
    if (auto* button = Button.get()) {
        // Without a set-up this takes away the canvas and raycaster a former hint's button was
        // given.
        TutorialExtensions::HighlightUIElement(*button->gameObject(), buttonSetup.has_value(), true,
                                               ButtonSortingOrder);
        if (buttonSetup) {
            // The old handler ends and the other listeners are cleared first, so one click runs
            // only the current set-up. The lambda holds its own copy, since the caller may drop
            // its set-up while the button is still on show.
            _Click.Reset();
            button->onClick.Clear();
            _Click = button->onClick.Subscribe([setup = *buttonSetup] { setup.Click(); });
        }
    }
    if (buttonSetup && ButtonLabel) ButtonLabel->set_text(buttonSetup->Label);
    if (Hint) Hint->set_text(_CurrentHint->Hint());
    transform()->set_position(position.value_or(_StartPos));
}

void TextHintWidget::HideStatement() {
    if (auto* animator = _AnimatorController.get()) animator->SetBool(VisibleFlag, false);
}

bool TextHintWidget::InState(const char* state) const {
    const engine::Animator* animator = _AnimatorController.get();
    // Layer 0 is the base layer. Without an animator no state matches, so the widget is neither
    // hidden nor visible.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool TextHintWidget::Hidden() const {
    return InState(HiddenState);
}
bool TextHintWidget::Visible() const {
    return InState(VisibleState);
}

void TextHintWidget::RemapReferences(const engine::ObjectRemap& remap) {
    remap(Hint);
    remap(ButtonContainer);
    remap(Button);
    remap(ButtonLabel);
    remap(_AnimatorController);
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::TextHintWidget)
