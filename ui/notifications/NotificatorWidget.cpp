/*
 * Runs a small notice through one showing. Init sets its text, colours and icon; Play restarts the
 * animation and hooks two animator states. Entering the shown state starts the wait that sets the
 * hide trigger, and entering the hidden state switches the object off and raises Finished. The
 * hooks sit on behaviours cached by OnValidate, so it has to run again whenever the animator
 * changes.
 */
#include "ui/notifications/NotificatorWidget.h"

#include "engine/animation/AnimatorController.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void NotificatorWidget::OnValidate() {
    engine::Animator* animator = Animator.get();
    _ShowedBehavior = animator ? animator->GetBehaviour<NotificatorShowedActionBehaviour>() : nullptr;
    _HiddenBehavior = animator ? animator->GetBehaviour<NotificatorHiddenActionBehaviour>() : nullptr;
}

void NotificatorWidget::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(Text);
    remap(GradientBackground);
    remap(Ico);
    remap(Animator);
    // A copy's behaviours are those of its own animator.
    OnValidate();
}

void NotificatorWidget::Init(const rt::Nullable<std::string>& text, engine::Color gradientColour,
                             GlobalNotification::NotificationStyle icoStyle, engine::Color icoColour) {
    if (engine::Text* label = Text.get()) label->set_text(text ? *text : std::string());
    if (engine::Image* background = GradientBackground.get()) {
        // The background keeps its own alpha, so a template's 0.85 stays whatever alpha the given
        // colour has; the icon is set fully opaque.
        const float alpha = background->color().a;
        background->set_color({gradientColour.r, gradientColour.g, gradientColour.b, alpha});
    }
    if (engine::Image* icon = Ico.get()) {
        icon->set_color({icoColour.r, icoColour.g, icoColour.b, 1.0f});
        for (const NotificatorContainer& entry : _IcoAcc) {
            // The first entry of the style decides, even when its sprite is gone; then, or with no
            // entry at all, the icon keeps its present sprite.
            if (entry.Style != icoStyle) continue;
            if (engine::Sprite* sprite = entry.Ico.get()) icon->set_sprite(sprite);
            break;
        }
    }
}

void NotificatorWidget::Play() {
    // A widget switched off comes back at its animation's start, as the engine's animators do.
    if (engine::Animator* animator = Animator.get()) {
        const engine::RuntimeAnimatorController* played = animator->runtimeAnimatorController().get();
        const engine::AnimatorController* controller = played ? played->Controller() : nullptr;
        if (controller && !controller->layers.empty() && !controller->layers[0].states.empty()) {
            const engine::AnimatorControllerLayer& layer = controller->layers[0];
            // The notificator's controller names "Show"; a layer without a default starts at its
            // first state.
            animator->Play(layer.defaultState.empty() ? layer.states[0].name : layer.defaultState);
        }
    }
    gameObject()->SetActive(true);
    if (_ShowedBehavior)
        _ShowedBehavior->SetEnterEventAction(ShowedAction, [this] { StartCoroutine(WaitForHide()); });
    if (_HiddenBehavior) _HiddenBehavior->SetEnterEventAction(HiddenAction, [this] { OnHide(); });
}

engine::Coroutine NotificatorWidget::WaitForHide() {
    // ShowTime is read here, so a change made once the notice is fully in comes too late for this
    // showing.
    co_await engine::WaitForSecondsRealtime(ShowTime);
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger(HideTrigger);
}

void NotificatorWidget::OnHide() {
    // The hooks are emptied and the object switched off before Finished is raised, so a listener
    // finds the widget at rest.
    if (_ShowedBehavior) _ShowedBehavior->SetEnterEventAction(ShowedAction, [] {});
    if (_HiddenBehavior) _HiddenBehavior->SetEnterEventAction(HiddenAction, [] {});
    gameObject()->SetActive(false);
    Finished.Invoke(false);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::NotificatorShowedActionBehaviour)
FOX_TYPE(fox::ui::NotificatorHiddenActionBehaviour)
FOX_TYPE(fox::ui::NotificatorWidget)
