/*
 * Drives one bot's state machine at a fixed pace: a think step applies the transitions that hold,
 * updates the current state and then starts the actions whose condition accepts it. The states get
 * the brain's blackboard in the constructor, so behaviours and transitions work on the same one.
 * Death signals go straight to the actions, outside that pace.
 */
#include "battle/bots/brain/BotBrainController.h"

#include "engine/time/Time.h"

namespace fox::battle::ai {

BotBrainController::BotBrainController(std::vector<std::shared_ptr<IBotState>> states,
                                       std::vector<std::shared_ptr<IBotStateTrasition>> transitions,
                                       std::vector<std::shared_ptr<IBotAction>> actions,
                                       std::shared_ptr<ai::BlackBoard> blackBoard,
                                       std::shared_ptr<BotControlDataGroup> data)
    : _MyStates(std::move(states)),
      _MyTransitions(std::move(transitions)),
      _MyActions(std::move(actions)),
      BlackBoard(std::move(blackBoard)),
      Data(std::move(data)) {
    for (auto& state : _MyStates) state->AssignBlackBoard(BlackBoard);
}

void BotBrainController::Tick() {
    Tick(engine::Time::deltaTime());
}

void BotBrainController::Tick(float deltaTime) {
    // The call that reaches the delay still returns and the next one thinks: with 0.05 and frames
    // of 0.02 the sum goes 0.02, 0.04, 0.06, so every fourth call thinks.
    if (_PassedTime < _UpdateDelay) {
        _PassedTime += deltaTime;
        return;
    }
    _PassedTime = 0;
    if (!BlackBoard || !Data) return;

    // Every transition is judged against the state the step started in; the last change wins.
    const auto& current = BotStateMachine.CurrentState();
    // Taken before the loop, so a change made inside it doesn't alter which transitions match;
    // null matches those out of no state.
    const rt::Type* from = current ? &current->GetType() : nullptr;
    const rt::Type& any = rt::TypeOf<AnyState>();
    for (auto& transition : _MyTransitions) {
        const rt::Type* source = transition->From();
        if (source != &any && source != from) continue;
        if (!transition->ConditionCheck(*BlackBoard, *Data)) continue;
        for (auto& state : _MyStates)
            if (&state->GetType() == &transition->To()) BotStateMachine.ChangeState(state);
    }

    BotStateMachine.ExecuteStateUpdate();

    const auto& state = BotStateMachine.CurrentState();
    if (!state) return;
    for (auto& action : _MyActions)
        if (action->Condition(*state)) action->Execute();
}

void BotBrainController::ProcessSignal(const DeathLocalSignal& signal) {
    for (auto& action : _MyActions) action->ProcessSignal(signal);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::BotBrainController)
