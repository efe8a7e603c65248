/*
 * Defines the states a brain can be in, all built on one base that runs a list of behaviours. The
 * derived classes add no code: they serve as distinct types, because transitions name their source
 * and target by class and the brain compares those types. Data, event pool and behaviours come
 * with the constructor, whereas the blackboard arrives later through AssignBlackBoard, called by
 * the brain that takes the state over; until then Execute and OnExit return at once.
 */
#pragma once

#include <memory>

#include "battle/bots/brain/IBehavior.h"
#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

class IBotState : public IState {
    FOX_INTERFACE(IBotState, "GamePlay.AI.States.IBotState", IState)
public:
    virtual void AssignBlackBoard(std::shared_ptr<BlackBoard> blackBoard) = 0;
};

// A state runs its behaviours in order on every think step and resets them all when left.
class BotState : public rt::Object, public IBotState {
    FOX_CLASS(BotState, "GamePlay.AI.States.BotState", rt::Object, IBotState)
public:
    BotState() = default;
    BotState(std::shared_ptr<BotControlDataGroup> data, std::shared_ptr<ai::EventPool> eventPool,
             BehaviorList behaviors)
        : Data(std::move(data)), EventPool(std::move(eventPool)), Behaviors(std::move(behaviors)) {}

    // A second call replaces the pointer, so a state can serve one brain at a time.
    void AssignBlackBoard(std::shared_ptr<ai::BlackBoard> blackBoard) override {
        BlackBoard = std::move(blackBoard);
    }
    void OnEnter() override {}
    void Execute() override;
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override;

    std::shared_ptr<ai::BlackBoard> BlackBoard;
    std::shared_ptr<BotControlDataGroup> Data;
    // Behaviours get this as a plain pointer, null included, and don't own it.
    std::shared_ptr<ai::EventPool> EventPool;
    BehaviorList Behaviors;
};

class DefendPointState final : public BotState {
    FOX_CLASS(DefendPointState, "GamePlay.AI.States.DefendPointState", BotState)
public:
    using BotState::BotState;
};

class AttackState final : public BotState {
    FOX_CLASS(AttackState, "GamePlay.AI.States.AttackState", BotState)
public:
    using BotState::BotState;
};

class DeadState final : public BotState {
    FOX_CLASS(DeadState, "GamePlay.AI.States.DeadState", BotState)
public:
    using BotState::BotState;
};

class FollowThePathState final : public BotState {
    FOX_CLASS(FollowThePathState, "GamePlay.AI.States.FollowThePathState", BotState)
public:
    using BotState::BotState;
};

// As a transition's source it stands for every state; actions are bound to one.
class AnyState final : public BotState {
    FOX_CLASS(AnyState, "GamePlay.AI.States.AnyState", BotState)
public:
    using BotState::BotState;
};

}  // namespace fox::battle::ai
