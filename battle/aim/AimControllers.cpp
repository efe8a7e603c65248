/*
 * Carries a unit's look from input to its scene object in three controllers that share the unit's
 * LookRotationData. The input controller writes XInput and YInput, the rotation controller adds
 * them to the angles in GameCameraRotation, and the result controller clamps the pitch and turns
 * the transforms. They have to run in that order within a frame, or the unit shows a look that
 * lags its input. The angles persist between frames, while a user-driven unit's input is written
 * anew from the touch delta.
 */
#include "battle/aim/AimControllers.h"

#include <utility>

#include "battle/common/aim/AimUnit.h"
#include "battle/common/movement/MovementUtils.h"
#include "battle/common/units/UnitViews.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace fox::battle::aim {

using engine::Mathf;

// --- input ------------------------------------------------------------------------------------------

UserAimInputController::UserAimInputController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                               std::shared_ptr<SensitivitySettings> sensitivity,
                                               std::shared_ptr<core::ILogger> logger,
                                               std::shared_ptr<AimInputSettings> input)
    : DataGroupController(data, std::move(logger)),
      sensitivitySettings_(std::move(sensitivity)),
      inputSettings_(std::move(input)) {
    // Both axes start at the neutral factor 1. UpdateController below takes only Multiplier from
    // this record.
    if (Data && Data->AimSensitivityData) {
        Data->AimSensitivityData->UserSensitivityX = 1;
        Data->AimSensitivityData->UserSensitivityY = 1;
    }
}

// Scales the value by what the glow leaves of the sensitivity. With the default drops 0 and 0.5,
// glow 50 gives Lerp(1, 0.5, 0.5) = 0.75, so an input of 4 becomes 3. At glow 0 or below the value
// passes unchanged, so even a nonzero start drop has no effect there.
float UserAimInputController::GlowDrop(float value) const {
    const float glow = Data ? GlowOf(*Data) : 0.0f;
    if (glow <= 0 || !sensitivitySettings_) return value;
    return value * Mathf::Lerp(1.0f - sensitivitySettings_->StartGlowDropSensitivity,
                               1.0f - sensitivitySettings_->FullGlowDropSensitivity, glow / 100.0f);
}

void UserAimInputController::UpdateController() {
    if (!Data || !Data->LookRotationData) return;
    auto& look = *Data->LookRotationData;
    // HasTouch and MinDelta are written ahead of the exits below, so they stay current for a dead
    // unit or one whose rotation is locked.
    look.HasTouch = InputService && InputService->HasTouch();
    if (inputSettings_) look.MinDelta = inputSettings_->MinDelta;
    if (IsDeadUnit(*Data)) return;
    // A locked look clears input from every writer, a bot's included, so the rotation controller
    // has nothing to add this frame.
    if (!look.FreeRotation) {
        look.XInput = look.YInput = look.XRawInput = look.YRawInput = 0;
        return;
    }
    const auto* sensitivity = Data->AimSensitivityData.get();
    // Multiplier is a callable that may be unset; 1 then leaves the touch delta unscaled.
    const float m = sensitivity && sensitivity->Multiplier ? sensitivity->Multiplier() : 1.0f;
    // Only a player's touches turn a unit: the current unit driven by the bots (headless play) aims
    // as every bot does, through the inputs its brain wrote.
    if (IsCurrentUnit(*Data) && IsUserDriven(*Data)) {
        const engine::Vector2 delta = InputService ? InputService->TouchDelta() : engine::Vector2{0, 0};
        look.XInput = GlowDrop(m * delta.x);
        look.YInput = GlowDrop(m * delta.y);
    }
    // The raw fields are taken after the glow drop but before the rotation controller runs aim
    // assist, so they hold the input without this frame's assist.
    look.XRawInput = look.XInput;
    look.YRawInput = look.YInput;
    look.IsLook = true;
}

// --- rotation ---------------------------------------------------------------------------------------

AimRotationController::AimRotationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                             std::shared_ptr<AimAssistSettings> settings,
                                             const std::shared_ptr<core::ILogger>& logger,
                                             const std::shared_ptr<core::FGSettingsService>& userSettings)
    : DataGroupController(data, logger),
      aimAssistController_(
          std::make_shared<AimAssistController>(data, std::move(settings), logger, userSettings)) {}

// Aim assist goes first because it works on the same look data whose input is added to the angles
// below; run later, its effect would miss this frame.
void AimRotationController::UpdateController() {
    if (!Data || !IsLocalUnit(*Data) || !Data->LookRotationData) return;
    if (IsCurrentUnit(*Data) && IsUserDriven(*Data)) aimAssistController_->UpdateController();
    auto& look = *Data->LookRotationData;
    // The angles are created on first need. Until then the result controller returns early.
    if (!look.GameCameraRotation)
        look.GameCameraRotation = std::make_shared<shared::protocol::GameCameraRotation>();
    auto& rotation = *look.GameCameraRotation;
    rotation.SetHorizontalAngle(rotation.HorizontalAngle() + look.XInput);
    // The vertical input is subtracted: a pitch of 10 with an input of 3 becomes 7.
    // AimAssistController::GetDeltas negates its vertical difference to match this sign.
    rotation.SetVerticalAngle(rotation.VerticalAngle() - look.YInput);
}

// --- result -----------------------------------------------------------------------------------------

AimResultController::AimResultController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<AimSettings> settings,
                                         std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)), _AimSettings(std::move(settings)) {
    FindTransforms();
}

// Looks the transforms up again on each call until both are found, then answers from the stored
// references. The root may be found without the camera host, so the caller tests each one
// separately.
bool AimResultController::FindTransforms() {
    if (rootView_ && cameraHost_) return true;
    engine::GameObject* root = Data ? movement::UnitRoot(Data->ViewData.get()) : nullptr;
    if (!root) return false;
    rootView_ = root->transform();
    auto* host = root->GetComponentInChildren<CameraHostView>(true);
    if (host) cameraHost_ = host->transform();
    return rootView_ && cameraHost_;
}

void AimResultController::UpdateController() {
    if (!Data || !IsLocalUnit(*Data) || IsDeadUnit(*Data) || !Data->LookRotationData) return;
    auto rotation = Data->LookRotationData->GameCameraRotation;
    if (!rotation) return;
    FindTransforms();
    // Yaw is set in world space on the root and pitch in local space on the host below it, so the
    // camera gets both without the body tilting.
    if (rootView_)
        rootView_->set_rotation(
            engine::Quaternion::AngleAxis(rotation->HorizontalAngle(), engine::Vector3::up));
    // ClampLower is a magnitude and is negated here: the default 80 and 80 allow -80 to 80.
    // Without settings the range is -90 to 90.
    const float lower = _AimSettings ? static_cast<float>(-_AimSettings->ClampLower) : -90.0f;
    const float upper = _AimSettings ? static_cast<float>(_AimSettings->ClampUpper) : 90.0f;
    // The clamped pitch is written back, not just applied. Otherwise 78 plus 5 would be kept as
    // 83, and a turn back by 2 would still sit at the limit of 80 instead of moving to 78.
    rotation->SetVerticalAngle(Mathf::Clamp(rotation->VerticalAngle(), lower, upper));
    if (cameraHost_)
        cameraHost_->set_localRotation(
            engine::Quaternion::AngleAxis(rotation->VerticalAngle(), engine::Vector3::right));
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AimResultController)
FOX_TYPE(fox::battle::aim::AimRotationController)
FOX_TYPE(fox::battle::aim::UserAimInputController)
