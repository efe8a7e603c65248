/*
 * Drives the arsenal's animations from interface state changes. The constructor registers enter
 * and exit callbacks with the panels service, and from then on those callbacks do all the work:
 * the upgrade states set the item panel's fraction to 1 or 0, and the main menu state hides or
 * shows the background.
 */
#include "menu/arsenal/context/ArsenalAnimationController.h"

#include <functional>

#include "menu/arsenal/screen/ArsenalViews.h"
#include "ui/panels/PanelClasses.h"

namespace fox::menu {

ArsenalAnimationController::ArsenalAnimationController(std::shared_ptr<ui::MainMenuUiPanelsService> uiService,
                                                       ArsenalBackgroundAnimatorView* backgroundAnimatorView)
    : _UiService(std::move(uiService)), _BackgroundAnimatorView(backgroundAnimatorView) {
    ConfigAnimation();
}

void ArsenalAnimationController::ConfigAnimation() {
    if (!_UiService) return;
    using ui::CallbackType;
    // The service is shared and may keep these callbacks after the controller is gone, and each
    // captures this. The weak pointer expires together with _Alive, so a late callback does
    // nothing instead of reaching a destroyed object.
    auto guarded = [alive = std::weak_ptr<int>(_Alive)](std::function<void()> action) {
        return [alive, action = std::move(action)] {
            if (!alive.expired()) action();
        };
    };
    _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(CallbackType::OnEnter,
                                                                    guarded([this] { SetPanelFraction(1); }));
    _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(CallbackType::OnExit,
                                                                    guarded([this] { SetPanelFraction(0); }));
    _UiService->AddCallbackToState<ui::BodyPartUpgradeProcessUIState>(
        CallbackType::OnEnter, guarded([this] { SetPanelFraction(1); }));
    _UiService->AddCallbackToState<ui::BodyPartUpgradeProcessUIState>(
        CallbackType::OnExit, guarded([this] { SetPanelFraction(0); }));
    _UiService->AddCallbackToState<ui::MainMenuState>(CallbackType::OnEnter, guarded([this] {
                                                          if (_BackgroundAnimatorView)
                                                              _BackgroundAnimatorView->Hide();
                                                      }));
    _UiService->AddCallbackToState<ui::MainMenuState>(
        CallbackType::OnExit, guarded([this] {
            // The next state is asked for during the exit; leaving the main menu for any state but
            // the arsenal does not touch the background.
            if (_BackgroundAnimatorView && _UiService->IsNextState<ui::ArsenalState>())
                _BackgroundAnimatorView->Show();
        }));
}

void ArsenalAnimationController::SetPanelFraction(int fraction) {
    // Looked up on each call, so nothing is held between calls; if the panel or its interpolator
    // view is absent, the change is dropped and not retried later.
    auto* panel = _UiService->GetPanel<ui::ItemPanel>();
    auto* interpolator = panel ? panel->GetView<EquipItemPanelInterpolatorView>() : nullptr;
    if (interpolator) interpolator->SetTargetFraction(fraction);
}

}  // namespace fox::menu
