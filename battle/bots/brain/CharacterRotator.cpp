/*
 * Turns the gap between a view's forward and a wanted direction into look inputs.
 */
#include "battle/bots/brain/CharacterRotator.h"

#include "battle/common/containers/RandomUtils.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

void CharacterRotator::RotateToPoint(const engine::Transform& view, engine::Vector3 direction,
                                     BotControlDataGroup& data, float speedMod) {
    const float delay = _Delays[_Index];
    if (delay >= _LastCalledTime - _LastWorkedTime) return;
    // The modulo keeps the index inside _Delays; delay was read before and still holds the old
    // entry for the inputs below.
    _Index = (_Index + static_cast<std::size_t>(RandomUtils::rng().Next(0, 3))) % _Delays.size();
    _LastWorkedTime = engine::Time::time();
    if (!data.LookRotationData) return;
    const engine::Vector3 forward = view.forward();
    // c.y gives the sideways turn: forward (0, 0, 1) and direction (1, 0, 0) give 1, aligned
    // vectors give 0.
    const engine::Vector3 c = engine::Vector3::Cross(forward, direction);
    data.LookRotationData->XInput = (delay + 1) * c.y * speedMod;
    data.LookRotationData->YInput = (delay + 1) * (direction.y - forward.y) * speedMod;
}

}  // namespace fox::battle::ai
