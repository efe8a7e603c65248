/*
 * Decides the two changes between attacking and defending, from the brain's blackboard and the
 * navigation record.
 */
#include "battle/bots/brain/BotTransitions.h"

#include "battle/bots/brain/TargetNode.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

bool AttackToDefend::ConditionCheck(BlackBoard& blackBoard, BotControlDataGroup& data) {
    const auto target = blackBoard.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE);
    // A target that isn't a defendable node leaves the bot attacking, even when it stands on it.
    if (!target || target->NodeType != NodeType::DefendableNode || !data.NavigationData) return false;
    return data.NavigationData->ClosestNode == target->Node;
}

bool DefendToAttack::ConditionCheck(BlackBoard& blackBoard, BotControlDataGroup&) {
    // _PassedTime starts equal to the delay, so the first check looks at the blackboard straight
    // away; each look sets it back to zero.
    if (_PassedTime < _RestartDelay) {
        _PassedTime += engine::Time::deltaTime();
        return false;
    }
    _PassedTime = 0;
    return blackBoard.IsEmpty(AIBlackboardValue::FOCUS_POINT);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AnyToDead)
FOX_TYPE(fox::battle::ai::AttackToDefend)
FOX_TYPE(fox::battle::ai::BotTransition)
FOX_TYPE(fox::battle::ai::DeadToAttack)
FOX_TYPE(fox::battle::ai::DefendToAttack)
FOX_TYPE(fox::battle::ai::IBotStateTrasition)
FOX_TYPE(fox::battle::ai::NullToAttack)
FOX_TYPE(fox::battle::ai::NullToFollowThePath)
