#pragma once

#include <memory>
#include <vector>

#include "battle/bots/brain/BotTransitions.h"
#include "battle/bots/brain/IBotAction.h"
#include "battle/common/state-machines/DataStateMachine.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// A bot's mind: states of behaviours, the transitions between them and the actions beside them,
// thinking about every _UpdateDelay seconds.
class BotBrainController final : public rt::Object {
    FOX_CLASS(BotBrainController, "GamePlay.AI.BotBrainController", rt::Object)
public:
    BotBrainController(std::vector<std::shared_ptr<IBotState>> states,
                       std::vector<std::shared_ptr<IBotStateTrasition>> transitions,
                       std::vector<std::shared_ptr<IBotAction>> actions,
                       std::shared_ptr<ai::BlackBoard> blackBoard, std::shared_ptr<BotControlDataGroup> data);

    void Init() {}
    // The think step, once per frame; the frame's delta time unless given.
    void Tick();
    void Tick(float deltaTime);
    // Back to no state; the next think step starts over from the transitions out of none.
    void ResetBot() { BotStateMachine.ChangeState(nullptr); }
    void ProcessSignal(const DeathLocalSignal& signal);

    std::vector<std::shared_ptr<IBotState>> _MyStates;
    std::vector<std::shared_ptr<IBotStateTrasition>> _MyTransitions;
    std::vector<std::shared_ptr<IBotAction>> _MyActions;
    DataStateMachine<IBotState> BotStateMachine;
    std::shared_ptr<ai::BlackBoard> BlackBoard;
    std::shared_ptr<BotControlDataGroup> Data;
    float _PassedTime = 0;
    float _UpdateDelay = 0.05f;
};

}  // namespace fox::battle::ai
