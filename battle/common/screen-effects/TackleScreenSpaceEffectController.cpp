/*
 * Turns the tackle flag of the weapon data group into a fraction for the damage panel's effect
 * view. The constructor looks the view up once; after that each update notes when a tackle starts,
 * works out how far along it is and passes that share through the curve to the view's interpolator
 * group.
 */
#include "battle/common/screen-effects/TackleScreenSpaceEffectController.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle {

TackleScreenSpaceEffectController::TackleScreenSpaceEffectController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<GameUiService> gameUiService, std::shared_ptr<MovementSettings> movementSettings,
    std::shared_ptr<FpsCameraSettings> fpsCameraSettings)
    : DataGroupController(data, std::move(logger)),
      _GameUiService(std::move(gameUiService)),
      _MovementSettings(movementSettings ? std::move(movementSettings)
                                         : std::make_shared<MovementSettings>()),
      _FPSCameraSettings(fpsCameraSettings ? std::move(fpsCameraSettings)
                                           : std::make_shared<FpsCameraSettings>()) {
    if (auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::DamagePanel>() : nullptr)
        _TackleEffectView = engine::Ref<TackleEffectView>(panel->GetView<TackleEffectView>());
}

void TackleScreenSpaceEffectController::UpdateController() {
    const bool tackling = Data && Data->MoveData && Data->MoveData->IsTackling;
    const float tackleTime = _MovementSettings->TackleTime;
    const float now = engine::Time::time();
    // Only the first update of a tackle sets the end time. With a TackleTime of 0.8 and a start at
    // 10.0 it is 10.8, so at 10.2 the share is 0.2 / 0.8 = 0.25.
    if (tackling && !_LastTackle) {
        _FixedTime = now + tackleTime;
        _LastTackle = true;
    }
    float t = 0.0f;
    if (tackling)
        t = engine::Mathf::InverseLerp(_FixedTime - tackleTime, _FixedTime, now);
    else
        _LastTackle = false;
    // Written outside a tackle too, with t at 0, so a tackle cut short returns to the curve's
    // start.
    if (auto* view = _TackleEffectView.get())
        if (auto* group = view->InterpolatorGroup())
            group->SetFraction(_FPSCameraSettings->TackleFovCurve.Evaluate(t));
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TackleScreenSpaceEffectController)
