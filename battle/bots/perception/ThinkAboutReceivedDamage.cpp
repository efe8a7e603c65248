/*
 * Clears the critical-damage flag, then raises it and returns Failure if recent damage exceeds a
 * configured share of maximum health while a target position is known.
 */
#include "battle/bots/perception/ThinkAboutReceivedDamage.h"

#include "engine/math/Vector3.h"

namespace fox::battle::ai {

BehaviorResult ThinkAboutReceivedDamage::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                                 EventPool*) {
    blackBoard.Clear(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED);
    const auto received = blackBoard.GetStruct<float>(AIBlackboardValue::RECEIVED_DAMAGE);
    const float percent =
        _BotDataConfig ? _BotDataConfig->ReceivedDamagePercent : BotDataConfig{}.ReceivedDamagePercent;
    // The comparison is strict: with a share of 0.25 and 100 maximum health, 25 damage still
    // succeeds and 26 raises the flag.
    if (blackBoard.IsEmpty(AIBlackboardValue::TARGET_POS) || !received ||
        !(percent * data.MaxHealth() < *received))
        return _MyResult = BehaviorResult::Success;
    blackBoard.SetStruct<bool>(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED, true);
    return _MyResult = BehaviorResult::Failure;
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::ThinkAboutReceivedDamage)
