#include "battle/movement/providers/CCMovementProcessor.h"

#include <utility>

#include "battle/common/units/data/UnitComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

CCMovementProcessor::CCMovementProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<core::ILogger> logger,
                                         std::shared_ptr<MovementSettings> settings,
                                         std::function<float(bool)> getEquipmentSpeed)
    : BaseCCMovementProvider(data, std::move(logger)),
      _Settings(std::move(settings)),
      _GetEquipmentSpeed(std::move(getEquipmentSpeed)) {}

engine::Vector3 CCMovementProcessor::ComputeInputVelocity() const {
    const shared::protocol::MoveData& move = *Data->MoveData;
    engine::CharacterController* cc = CharacterControllerOf(Data->CharacterControllerData.get());
    const engine::Vector3 local{move.Vector.x, 0, move.Vector.y};
    engine::Vector3 v = cc ? cc->transform()->TransformDirection(local) : local;
    // The gait decides the speed; how far the stick is pushed beyond the stay limit does not.
    if (v.magnitude() < _Settings->StayLimit) return _Zero;
    const bool aiming = Data->ShootData && Data->ShootData->IsAiming;
    const float gait = move.IsRunning ? _Settings->DefaultRunSpeed
                       : aiming       ? _Settings->DefaulAimSpeed
                                      : _Settings->DefaultWalkSpeed;
    v = v.normalized() * gait;
    const float equipment = _GetEquipmentSpeed ? _GetEquipmentSpeed(move.IsRunning) : 1.0f;
    // The weapon sets its factor once it is in hand; until then it takes nothing off.
    const float weapon = move.WeaponSpeedMod ? move.WeaponSpeedMod() : 1.0f;
    return v * (equipment * weapon * move.DamageSpeedMod * move.StimMod * move.CrouchSpeedMod *
                move.BoostSpeedMod);
}

void CCMovementProcessor::UpdateController() {
    engine::CharacterController* cc = Controller();
    if (!cc || !Data->MoveData) return;
    const engine::Vector3 current = cc->velocity();
    const bool still = current.x == 0 && current.y == 0 && current.z == 0;
    const bool drive = !cc->isGrounded() || still || Data->MoveData->HasInput();
    engine::Vector3 velocity;
    if (drive) {
        velocity = ComputeInputVelocity();
    } else {
        // The slow-down is tuned per 1/60 s frame: scaled by the frame time it is the same at any rate.
        const float step = _Settings->StopSmooth * engine::Time::deltaTime() * 60.0f;
        velocity = engine::Vector3::MoveTowards(current, _Zero, step);
    }
    cc->SimpleMove(velocity);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::CCMovementProcessor)
