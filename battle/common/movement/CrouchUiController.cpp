/*
 * Finds the crouch button's touch feedback once, at construction, and then turns changes of the
 * unit's crouch flag into pointer-down and pointer-up calls on it. The constructor takes the
 * feedback over from touch control, so UpdateController decides the look from then on. If the
 * panel, button or feedback is missing at construction, the updates leave the interface alone.
 */
#include "battle/common/movement/CrouchUiController.h"

#include <utility>

#include "battle/common/ui/GameUiService.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/WidgetViews.h"

namespace fox::battle::movement {

CrouchUiController::CrouchUiController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                       std::shared_ptr<core::ILogger> logger,
                                       std::shared_ptr<GameUiService> gameUiService)
    : DataGroupController(data, std::move(logger)), _GameUiService(std::move(gameUiService)) {
    auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::RightButtonsPanel>() : nullptr;
    auto* button = panel ? panel->GetView<ui::CrouchUiView>() : nullptr;
    if (!button && panel) button = panel->gameObject()->GetComponentInChildren<ui::CrouchUiView>(true);
    auto* feedback =
        button ? button->gameObject()->GetComponentInChildren<ui::TouchFeedbackController>(true) : nullptr;
    if (!feedback) return;
    _FeedbackController = engine::Ref<ui::TouchFeedbackController>(feedback);
    // The crouch toggles: presses no longer change the look by themselves.
    feedback->SetControlByCode(true);
}

void CrouchUiController::UpdateController() {
    DataGroupController::UpdateController();
    // Missing data counts as standing, so losing it releases a pressed button. The remembered
    // state starts as false, so a unit that already crouches presses the button at the first
    // update.
    const bool crouching = Data && Data->MoveData && Data->MoveData->IsCrouching;
    if (crouching == _LastCrouchState) return;
    _LastCrouchState = crouching;
    ui::TouchFeedbackController* feedback = _FeedbackController.get();
    if (!feedback) return;
    if (crouching)
        feedback->OnPointerDown();
    else
        feedback->OnPointerUp();
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::CrouchUiController)
