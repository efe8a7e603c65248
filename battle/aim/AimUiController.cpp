/*
 * Mirrors the unit's aiming state onto the aim button's touch feedback. The constructor finds the
 * feedback once, going from panel to button to feedback, and UpdateController then polls IsAiming
 * and sends a pointer event when it changes.
 */
#include "battle/aim/AimUiController.h"

#include <utility>

#include "battle/aim/ButtonAimView.h"
#include "battle/common/ui/GameUiService.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::aim {

AimUiController::AimUiController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                 std::shared_ptr<core::ILogger> logger,
                                 const std::shared_ptr<GameUiService>& uiService)
    : DataGroupController(data, std::move(logger)) {
    auto* panel = uiService ? uiService->GetPanel<ui::RightButtonsPanel>() : nullptr;
    auto* button = panel ? panel->gameObject()->GetComponentInChildren<ButtonAimView>(true) : nullptr;
    auto* feedback =
        button ? button->gameObject()->GetComponentInChildren<ui::TouchFeedbackController>(true) : nullptr;
    // The search is not repeated: if any step of it found nothing, SetPressed does nothing for
    // this controller's lifetime.
    if (!feedback) return;
    _Feedback = engine::Ref<ui::TouchFeedbackController>(feedback);
    // The aim toggles: a lifted finger must not release the look while the sight is up.
    feedback->SetControlByCode(true);
}

void AimUiController::UpdateController() {
    DataGroupController::UpdateController();
    // Missing shoot data counts as not aiming, so losing it while aiming releases the button.
    const bool aiming = Data && Data->ShootData && Data->ShootData->IsAiming;
    // Only a change gets through: the frames false, true, true, false send one press and one
    // release.
    if (aiming == _IsAiming) return;
    _IsAiming = aiming;
    SetPressed(aiming);
}

// Leaves _IsAiming alone, so a look set by a direct call lasts until the polled state next
// changes.
void AimUiController::SetPressed(bool pressed) {
    ui::TouchFeedbackController* feedback = _Feedback.get();
    if (!feedback) return;
    if (pressed)
        feedback->OnPointerDown();
    else
        feedback->OnPointerUp();
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AimUiController)
