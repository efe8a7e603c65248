#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/bots/brain/BlackBoard.h"
#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/bots/perception/EventPool.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

enum class BehaviorResult : std::int32_t { None = 0, Success = 1, Running = 2, Failure = 3 };

// One step of what a bot does in a state, run on every think step; the result is kept in _MyResult.
class IBehavior {
    FOX_INTERFACE(IBehavior, "GamePlay.AI.Behaviors.IBehavior")
public:
    virtual BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                   EventPool* eventPool) = 0;
    virtual void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) = 0;
};

using BehaviorList = std::vector<std::shared_ptr<IBehavior>>;

// Tries its children from the one that was running: the first to run or succeed ends the step.
class BehaviorSelectorGroup final : public rt::Object, public IBehavior {
    FOX_CLASS(BehaviorSelectorGroup, "GamePlay.AI.Behaviors.BehaviorSelectorGroup", rt::Object, IBehavior)
public:
    explicit BehaviorSelectorGroup(BehaviorList behaviors) : Behaviors(std::move(behaviors)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    BehaviorList Behaviors;
    std::size_t _Index = 0;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// Runs its children in order from the one that was running: the first to fail or run ends the step.
class BehaviorSequenceGroup final : public rt::Object, public IBehavior {
    FOX_CLASS(BehaviorSequenceGroup, "GamePlay.AI.Behaviors.BehaviorSequenceGroup", rt::Object, IBehavior)
public:
    explicit BehaviorSequenceGroup(BehaviorList behaviors) : Behaviors(std::move(behaviors)) {}
    BehaviorResult Execute(BlackBoard& blackBoard, BotControlDataGroup& data, EventPool* eventPool) override;
    void Reset(BlackBoard& blackBoard, BotControlDataGroup& data) override;

    BehaviorList Behaviors;
    std::size_t _Index = 0;
    BehaviorResult _MyResult = BehaviorResult::None;
};

// A behaviour that always succeeds; no brain uses it.
class AttackClosestEnemy final : public rt::Object, public IBehavior {
    FOX_CLASS(AttackClosestEnemy, "GamePlay.AI.Behaviors.AttackClosestEnemy", rt::Object, IBehavior)
public:
    BehaviorResult Execute(BlackBoard&, BotControlDataGroup&, EventPool*) override {
        return _MyResult = BehaviorResult::Success;
    }
    void Reset(BlackBoard&, BotControlDataGroup&) override {}
    BehaviorResult _MyResult = BehaviorResult::None;
};

}  // namespace fox::battle::ai
