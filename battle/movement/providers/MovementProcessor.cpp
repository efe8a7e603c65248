/*
 * Steers a unit by pushing its rigid body toward a wanted velocity, one step per UpdateController
 * call. Each call takes one of three paths: start falling, follow the input, or brake on the
 * ground. Gravity's on/off flag on the body is the state carried between calls: braking switches
 * it off and the first airborne call switches it back on.
 */
#include "battle/movement/providers/MovementProcessor.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace fox::battle::movement {

MovementProcessor::MovementProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                     std::shared_ptr<core::ILogger> logger,
                                     std::shared_ptr<MovementSettings> settings,
                                     std::function<float(bool)> getEquipmentSpeed)
    : DataGroupController(data, std::move(logger)),
      _Settings(std::move(settings)),
      _GetEquipmentSpeed(std::move(getEquipmentSpeed)) {}

void MovementProcessor::UpdateController() {
    if (!Data || !Data->MoveData || !Data->RigidBodyData) return;
    engine::Rigidbody* body = Data->RigidBodyData->Rigidbody.get();
    if (!body) return;
    const shared::protocol::MoveData& move = *Data->MoveData;
    const bool grounded = Data->GroundData && Data->GroundData->IsGrounded;
    // Gravity being off in the air means the unit has just left the ground after braking. This
    // call only begins the fall; input is handled again from the next one.
    if (!grounded && !body->useGravity()) {
        body->set_velocity(engine::Vector3::MoveTowards(body->velocity(), engine::Physics::gravity(), 2));
        body->set_useGravity(true);
        return;
    }
    const engine::Vector3 velocity = body->velocity();
    if (move.HasInput()) {
        engine::Vector3 v = engine::Vector3::ClampMagnitude({move.Vector.x, 0, move.Vector.y}, 1);
        v = body->transform()->TransformDirection(v);
        // The stick's length matters only for this dead zone. Past it the vector is normalised, so
        // a light push and a full one move at the same speed, and running wins over aiming.
        if (v.magnitude() < _Settings->StayLimit) {
            v = engine::Vector3::zero;
        } else {
            const bool aiming = Data->ShootData && Data->ShootData->IsAiming;
            v = v.normalized() * (move.IsRunning ? _Settings->DefaultRunSpeed
                                  : aiming       ? _Settings->DefaulAimSpeed
                                                 : _Settings->DefaultWalkSpeed);
        }
        const float equipment = _GetEquipmentSpeed ? _GetEquipmentSpeed(move.IsRunning) : 1.0f;
        const float weapon = move.WeaponSpeedMod ? move.WeaponSpeedMod() : 1.0f;
        v = v * (equipment * weapon * move.DamageSpeedMod * move.StimMod * move.CrouchSpeedMod);
        engine::Vector3 change = v - velocity;
        const float limit = _Settings->MaxVelocityChange;
        // Each axis is limited on its own: with a limit of 1, going from 3 to 5 adds 1 in this
        // call. The vertical part stays zero so that falling is left to gravity.
        change.x = std::clamp(change.x, -limit, limit);
        change.z = std::clamp(change.z, -limit, limit);
        change.y = 0;
        body->AddForce(change, engine::ForceMode::VelocityChange);
        return;
    }
    const bool still = velocity.x == 0 && velocity.y == 0 && velocity.z == 0;
    if (grounded && !still) {
        // The step is per call, not per second: a speed of 2.5 goes to 1.5, 0.5, then exactly 0,
        // which is what the exact comparison above relies on.
        body->set_velocity(engine::Vector3::MoveTowards(velocity, engine::Vector3::zero, 1));
        body->set_useGravity(false);
    }
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::MovementProcessor)
