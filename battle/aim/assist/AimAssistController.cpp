/*
 * Steers a unit's look towards its focused enemy through a static and a dynamic processor. Each
 * update clears the assist input, follows the focused target, and works out candidate points on
 * it. The point a processor picks is then turned into angle differences and a distance for that
 * processor. The dynamic one can also ask for angles and the glow point through callbacks into
 * this object.
 */
#include "battle/aim/assist/AimAssistController.h"

#include <utility>

#include "battle/common/aim/AimUnit.h"
#include "battle/common/detection/UnitDetectionContainer.h"
#include "battle/common/movement/MovementUtils.h"
#include "battle/common/units/UnitViews.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace fox::battle::aim {

AimAssistController::AimAssistController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<AimAssistSettings> settings,
                                         std::shared_ptr<core::ILogger> logger,
                                         const std::shared_ptr<core::FGSettingsService>& userSettings)
    : DataGroupController(data, std::move(logger)), Settings(std::move(settings)) {
    // Must come before the processors are built, since they take the same settings pointer.
    if (!Settings) Settings = std::make_shared<AimAssistSettings>();
    Static = std::make_shared<StaticAimAssistProcessor>(Data, Settings);
    // The callbacks capture this, so the processor must not call them after the controller is
    // gone.
    Dynamic = std::make_shared<DynamicAimAssistProcessor>(
        Data, Settings, [this](engine::Vector3 p) { return GetDeltas(p); },
        [this] { return GlowPoint(TargetPoints(), Data ? GlowOf(*Data) : 0.0f); }, userSettings);
    // These are borrowed pointers; Static and Dynamic own the objects, so replacing either one
    // means rebuilding this list. The static processor runs first.
    Processors = {Static.get(), Dynamic.get()};
}

// The camera host is looked up until it is found and then kept; null means the unit's scene object
// has none yet.
engine::Transform* AimAssistController::Camera() const {
    if (_Camera) return _Camera.get();
    engine::GameObject* root = Data ? movement::UnitRoot(Data->ViewData.get()) : nullptr;
    auto* host = root ? root->GetComponentInChildren<CameraHostView>(true) : nullptr;
    if (host) _Camera = host->transform();
    return _Camera.get();
}

// Gives the turn still needed, in the signs of the look input. DeltaAngle takes the short way
// round: from yaw 350 to a point at 10 is 20, not -340. For pitch 5 and a point at 355 the
// difference is -10, negated to 10, which the rotation controller subtracts to reach -5, the same
// angle as 355.
DeltasValue AimAssistController::GetDeltas(engine::Vector3 point) const {
    engine::Transform* camera = Camera();
    if (!camera || !Data || !Data->LookRotationData || !Data->LookRotationData->GameCameraRotation) return {};
    const auto& look = *Data->LookRotationData->GameCameraRotation;
    const engine::Vector3 v = point - camera->position();
    const engine::Vector3 e = engine::Quaternion::LookRotation(v).eulerAngles();
    return {engine::Mathf::DeltaAngle(look.HorizontalAngle(), e.y),
            -engine::Mathf::DeltaAngle(look.VerticalAngle(), e.x), v.magnitude()};
}

AssistTargetPoints AimAssistController::TargetPoints() const {
    auto target = std::dynamic_pointer_cast<detection::UnitDetectionContainer>(CurrentTarget);
    // Checked here as well as in UpdateController, because the dynamic processor's callback can
    // reach this method by itself.
    if (!target || !target->BaseRail) return {};
    engine::Transform* camera = Camera();
    // With no camera, the world origin and world up stand in for the viewpoint.
    const engine::Vector3 position = camera ? camera->position() : engine::Vector3::zero;
    const engine::Vector3 up = camera ? camera->up() : engine::Vector3::up;
    return {target->HipsPosition(), target->BaseRail->Planecast(position, up), target->BaseRail->MidPoint()};
}

void AimAssistController::UpdateController() {
    if (!Data || !Data->LookRotationData) return;
    auto& look = *Data->LookRotationData;
    // Cleared ahead of every target check, so a lost target leaves no assist from an earlier
    // frame.
    look.XAssistInput = 0;
    look.YAssistInput = 0;
    auto focused = Data->EnemyDetectionData ? Data->EnemyDetectionData->FocusedTarget : nullptr;
    // Compares the pointers, so losing the target also counts as a change. The processors hear of
    // it before any Update for the new target.
    if (focused != CurrentTarget) {
        CurrentTarget = focused;
        for (auto* processor : Processors) processor->OnTargetChanged();
    }
    auto target = std::dynamic_pointer_cast<detection::UnitDetectionContainer>(CurrentTarget);
    if (!target || !target->BaseRail) return;
    const AssistTargetPoints points = TargetPoints();
    for (auto* processor : Processors) {
        // Computed per processor, since each may pick a different one of the points.
        const DeltasValue d = GetDeltas(processor->GetTargetPoint(points));
        // At the target point itself there is no direction to turn to: the input stays as it is.
        if (d.Distance <= 0) continue;
        processor->Update(d.X, d.Y, d.Distance);
    }
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AimAssistController)
