#pragma once

#include <memory>

#include "battle/bots/brain/BotStates.h"
#include "battle/common/signals/DamageSignals.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// What a bot does beside moving and looking, started by the brain when its condition holds.
class IBotAction {
    FOX_INTERFACE(IBotAction, "GamePlay.AI.Actions.IBotAction")
public:
    virtual const std::shared_ptr<IBotState>& ActiveState() const = 0;
    virtual bool Condition(const IBotState& state) = 0;
    // The signals that reach a brain: its unit's death.
    virtual void ProcessSignal(const DeathLocalSignal& signal) = 0;
    virtual void Execute() = 0;
};

// An action that never runs; no brain uses it.
class SelectAPathOrGoHome final : public rt::Object, public IBotAction {
    FOX_CLASS(SelectAPathOrGoHome, "GamePlay.AI.Actions.SelectAPathOrGoHome", rt::Object, IBotAction)
public:
    const std::shared_ptr<IBotState>& ActiveState() const override { return activeState_; }
    bool Condition(const IBotState&) override { return false; }
    void ProcessSignal(const DeathLocalSignal&) override {}
    void Execute() override {}

    std::shared_ptr<IBotState> activeState_ = std::make_shared<AnyState>();
};

}  // namespace fox::battle::ai
