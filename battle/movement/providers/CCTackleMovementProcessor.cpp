/*
 * Slides the unit along the velocity it had just before the tackle, with a curve over the tackle
 * time scaling the speed.
 */
#include "battle/movement/providers/CCTackleMovementProcessor.h"

#include <utility>

#include "battle/common/units/data/UnitComponents.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

CCTackleMovementProcessor::CCTackleMovementProcessor(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<MovementSettings> settings)
    : BaseCCMovementProvider(data, std::move(logger)), _MovementSettings(std::move(settings)) {}

// Called on each frame this provider is idle, so the last call leaves the entry velocity and an
// end time one TackleTime ahead. Without a character controller the velocity is zero.
void CCTackleMovementProcessor::Reset() {
    engine::CharacterController* cc =
        Data ? CharacterControllerOf(Data->CharacterControllerData.get()) : nullptr;
    _CachedVelocity = cc ? cc->velocity() : engine::Vector3::zero;
    _FixedTime = engine::Time::time() + _MovementSettings->TackleTime;
}

void CCTackleMovementProcessor::UpdateController() {
    engine::CharacterController* cc = Controller();
    if (!cc) return;
    const float tackleTime = _MovementSettings->TackleTime;
    // With a TackleTime of 1 and the last Reset at 5, the end is 6 and t at 5.25 is 0.25; a cached
    // speed of 8 and a curve value of 0.5 then give 4.
    const float t = engine::Mathf::InverseLerp(_FixedTime - tackleTime, _FixedTime, engine::Time::time());
    const float speed = _CachedVelocity.magnitude() * _MovementSettings->TackleCurve.Evaluate(t);
    cc->SimpleMove(_CachedVelocity.normalized() * speed);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::CCTackleMovementProcessor)
