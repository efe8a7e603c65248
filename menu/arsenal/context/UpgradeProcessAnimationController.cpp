/*
 * Drives the upgrade view's animator from two sources. State callbacks on the panels service play
 * the entry and exit triggers, while bus signals play the result triggers, and only if the state
 * handler reports the weapon upgrade process as current.
 */
#include "menu/arsenal/context/UpgradeProcessAnimationController.h"

#include "engine/animation/Animator.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

UpgradeProcessAnimationController::UpgradeProcessAnimationController(
    UpgradeProcessView* view, std::shared_ptr<core::Context> context,
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<ui::MainMenuUiPanelsService> uiService,
    std::shared_ptr<ui::MainMenuUiPanelsService> stateHandler)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _View(view),
      _UiService(std::move(uiService)),
      _StateHandler(std::move(stateHandler)) {
    // Each name passed to Trigger must be listed here, because the lookup there throws for an
    // unknown key.
    for (const char* name : {"In", "Out", "Done", "Error"})
        Hashes[name] = engine::Animator::StringToHash(name);
    if (SignalBus) {
        // Passing this as the owner tag lets Dispose remove both subscriptions with one call.
        SignalBus->Subscribe<shared::UpgradeItemLevelSharedLogicSignal>(
            [this](const std::shared_ptr<shared::UpgradeItemLevelSharedLogicSignal>&) {
                if (UpdateCondition()) Trigger("Done");
            },
            this);
        SignalBus->Subscribe<ui::PlayErrorAnimationSignal>(
            [this](const ui::PlayErrorAnimationSignal&) {
                if (UpdateCondition()) Trigger("Error");
            },
            this);
    }
    if (_UiService) {
        // The state callbacks aren't removed by Dispose and may outlive the controller. They hold
        // a weak pointer, which expires on destruction, and test it before touching this.
        const std::weak_ptr<int> alive = _Alive;
        _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(ui::CallbackType::OnEnter,
                                                                        [this, alive] {
                                                                            if (!alive.expired())
                                                                                Trigger("In");
                                                                        });
        _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(ui::CallbackType::OnExit,
                                                                        [this, alive] {
                                                                            if (!alive.expired())
                                                                                Trigger("Out");
                                                                        });
    }
}

UpgradeProcessAnimationController::~UpgradeProcessAnimationController() {
    // The class is final, so this virtual call in the destructor reaches the intended Dispose.
    Dispose();
}

void UpgradeProcessAnimationController::Dispose() {
    if (SignalBus) SignalBus->UnSubscribeFromAll(this);
}

bool UpgradeProcessAnimationController::UpdateCondition() const {
    return _StateHandler && _StateHandler->IsCurrentState<ui::WeaponUpgradeProcessUIState>();
}

void UpgradeProcessAnimationController::Trigger(const char* name) {
    // With no view or no animator the trigger is dropped silently.
    if (auto* animator = _View ? _View->Animator() : nullptr) animator->SetTrigger(Hashes.at(name));
}

}  // namespace fox::menu
