#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"

namespace fox::ui {

// A script on animator states that says whether its state plays: on from the state's enter to its exit.
class DataBehaviour : public engine::StateMachineBehaviour {
    FOX_CLASS(DataBehaviour, "GamePlay.Animation.DataBehaviour", engine::StateMachineBehaviour)
public:
    void OnStateEnter() override { IsBehaviourActive = true; }
    void OnStateExit() override { IsBehaviourActive = false; }

    bool IsBehaviourActive = false;
};

}  // namespace fox::ui
