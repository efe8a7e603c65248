/*
 * Plays the background's show and hide triggers and runs a coroutine that signals a background
 * update each frame for about a second. Each new Show or Hide restarts that second.
 */
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"

#include "core/di/ContainerHolder.h"
#include "engine/time/Time.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::menu {

void ArsenalBackgroundAnimatorView::Awake() {
    if (!core::ContainerHolder::Exists()) return;
    auto container = core::ContainerHolder::Container();
    // The flag belongs to the shared container, so its former value is put back after the
    // build-up.
    const bool ignored = container->IgnoreResolveErrors;
    container->IgnoreResolveErrors = true;
    container->BuildUp(GetType(), *this);
    container->IgnoreResolveErrors = ignored;
}

void ArsenalBackgroundAnimatorView::Show() {
    Play(ShowTrigger);
}
void ArsenalBackgroundAnimatorView::Hide() {
    Play(HideTrigger);
}

void ArsenalBackgroundAnimatorView::Play(std::string_view trigger) {
    if (_Animator) {
        // A trigger stays set until a transition uses it, so both are cleared lest an earlier one
        // fire later.
        _Animator->ResetTrigger(ShowTrigger);
        _Animator->ResetTrigger(HideTrigger);
        _Animator->SetTrigger(trigger);
    }
    RestartBlurUpdate();
}

void ArsenalBackgroundAnimatorView::RestartBlurUpdate() {
    // Stops the earlier loop so that two never signal at once.
    if (_UpdateRoutine) StopCoroutine(_UpdateRoutine);
    _UpdateRoutine = StartCoroutine(UpdateBlur());
}

engine::Coroutine ArsenalBackgroundAnimatorView::UpdateBlur() {
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
        co_await nullptr;
        // Frames of 0.25 s give four signals.
        if (elapsed >= 1.0f) break;
    }
    _UpdateRoutine = {};
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ArsenalBackgroundAnimatorView)
