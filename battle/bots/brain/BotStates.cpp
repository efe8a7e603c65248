/*
 * Passes a state's shared objects to its behaviours, in list order, on each update and again for
 * the reset on leaving. A state without blackboard or data does nothing.
 */
#include "battle/bots/brain/BotStates.h"

namespace fox::battle::ai {

void BotState::Execute() {
    if (!BlackBoard || !Data) return;
    for (auto& b : Behaviors) b->Execute(*BlackBoard, *Data, EventPool.get());
}

void BotState::OnExit() {
    if (!BlackBoard || !Data) return;
    for (auto& b : Behaviors) b->Reset(*BlackBoard, *Data);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AnyState)
FOX_TYPE(fox::battle::ai::AttackState)
FOX_TYPE(fox::battle::ai::BotState)
FOX_TYPE(fox::battle::ai::DeadState)
FOX_TYPE(fox::battle::ai::DefendPointState)
FOX_TYPE(fox::battle::ai::FollowThePathState)
FOX_TYPE(fox::battle::ai::IBotState)
