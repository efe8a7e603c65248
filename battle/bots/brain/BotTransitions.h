#pragma once

#include <memory>

#include "battle/bots/brain/BotStates.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// A way from a state (any, with AnyState; none, with null) into another, when its condition holds.
class IBotStateTrasition {
    FOX_INTERFACE(IBotStateTrasition, "GamePlay.AI.Transitions.IBotStateTrasition")
public:
    // The class of the source state (null: no state); only classes matter.
    virtual const rt::Type* From() const = 0;
    virtual const rt::Type& To() const = 0;
    virtual bool ConditionCheck(BlackBoard& blackBoard, BotControlDataGroup& data) = 0;
};

// The common part: the public blackboard and the two state classes.
class BotTransition : public rt::Object, public IBotStateTrasition {
    FOX_CLASS(BotTransition, "GamePlay.AI.Transitions.BotTransition", rt::Object, IBotStateTrasition)
public:
    const rt::Type* From() const override { return _From; }
    const rt::Type& To() const override { return *_To; }

protected:
    BotTransition(std::shared_ptr<BlackBoard> globalBB, const rt::Type* from, const rt::Type& to)
        : _GlobalBB(std::move(globalBB)), _From(from), _To(&to) {}

    std::shared_ptr<BlackBoard> _GlobalBB;

private:
    const rt::Type* _From;
    const rt::Type* _To;
};

class NullToAttack final : public BotTransition {
    FOX_CLASS(NullToAttack, "GamePlay.AI.Transitions.NullToAttack", BotTransition)
public:
    explicit NullToAttack(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), nullptr, rt::TypeOf<AttackState>()) {}
    bool ConditionCheck(BlackBoard&, BotControlDataGroup&) override { return true; }
};

class NullToFollowThePath final : public BotTransition {
    FOX_CLASS(NullToFollowThePath, "GamePlay.AI.Transitions.NullToFollowThePath", BotTransition)
public:
    explicit NullToFollowThePath(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), nullptr, rt::TypeOf<FollowThePathState>()) {}
    bool ConditionCheck(BlackBoard&, BotControlDataGroup&) override { return true; }
};

// Fires on every think step while the unit is dead, re-entering the dead state.
class AnyToDead final : public BotTransition {
    FOX_CLASS(AnyToDead, "GamePlay.AI.Transitions.AnyToDead", BotTransition)
public:
    explicit AnyToDead(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), &rt::TypeOf<AnyState>(), rt::TypeOf<DeadState>()) {}
    bool ConditionCheck(BlackBoard&, BotControlDataGroup& data) override { return data.IsDead(); }
};

class DeadToAttack final : public BotTransition {
    FOX_CLASS(DeadToAttack, "GamePlay.AI.Transitions.DeadToAttack", BotTransition)
public:
    explicit DeadToAttack(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), &rt::TypeOf<DeadState>(), rt::TypeOf<AttackState>()) {}
    bool ConditionCheck(BlackBoard&, BotControlDataGroup& data) override { return !data.IsDead(); }
};

// Into holding a point once the bot stands on the defendable node it was sent to.
class AttackToDefend final : public BotTransition {
    FOX_CLASS(AttackToDefend, "GamePlay.AI.Transitions.AttackToDefend", BotTransition)
public:
    explicit AttackToDefend(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), &rt::TypeOf<AttackState>(), rt::TypeOf<DefendPointState>()) {}
    bool ConditionCheck(BlackBoard& blackBoard, BotControlDataGroup& data) override;
};

// Back to attacking once the bot has no point to focus on; asked at most once per _RestartDelay.
class DefendToAttack final : public BotTransition {
    FOX_CLASS(DefendToAttack, "GamePlay.AI.Transitions.DefendToAttack", BotTransition)
public:
    explicit DefendToAttack(std::shared_ptr<BlackBoard> globalBB)
        : BotTransition(std::move(globalBB), &rt::TypeOf<DefendPointState>(), rt::TypeOf<AttackState>()) {}
    bool ConditionCheck(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    float _RestartDelay = 0.15f;
    float _PassedTime = 0.15f;
};

}  // namespace fox::battle::ai
