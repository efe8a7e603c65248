/*
 * Turns a back click into a step back, a quit request or nothing, depending on the current UI
 * state. The special states are tested first and return early, so the owner's update action runs
 * only after an ordinary step back.
 */
#include "menu/arsenal/context/BackClickController.h"

#include "core/logging/ConsoleLog.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

BackClickController::BackClickController(std::shared_ptr<core::SignalBus> signalBus,
                                         std::shared_ptr<core::ILocalization> localization,
                                         std::shared_ptr<ui::MainMenuUiPanelsService> uiService,
                                         UpdateAction updateAction)
    : _SignalBus(std::move(signalBus)),
      _Localization(std::move(localization)),
      _UiService(std::move(uiService)),
      _UpdateAction(std::move(updateAction)) {}

void BackClickController::OnBackClick(const ui::BackClickSignal& signal) {
    core::ConsoleLog::Log("<b>On back click!</b>");
    // Without the panels service the click is only logged.
    if (!_UiService) return;
    if (_UiService->IsCurrentState<ui::RewardChooseState>()) {
        _UiService->BackToPrevious(0);
        return;
    }
    if (_UiService->IsCurrentState<ui::GameHudCustomizationState>()) return;
    if (_UiService->IsCurrentState<ui::MainMenuState>()) {
        FireTryQuit();
        return;
    }
    _UiService->BackToPrevious(0);
    // Runs after the step back has been requested; an empty std::function would throw if called,
    // hence the test.
    if (_UpdateAction) _UpdateAction(signal);
}

void BackClickController::FireTryQuit() {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<ui::TryQuitApplicationSignal>());
}

}  // namespace fox::menu
