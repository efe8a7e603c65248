/*
 * A task that counts a delay down by the game time between its runs.
 */
#pragma once

#include "core/behaviour-tree/Task.h"
#include "engine/time/Time.h"

namespace fox::core::behaviourtree {

// Runs until `Delay` seconds of game time have passed since it began.
class WaitTask : public Task {
    FOX_CLASS(WaitTask, "Tools.BehaviourTree.WaitTask", Task)
public:
    float Delay = 0.0f;

    void Begin() override {
        // Works on a copy, so a changed Delay counts from the next Begin.
        _CurrentDelay = Delay;
        _LastTimeStamp = engine::Time::time();
    }
    TaskStatus Run() override {
        const float now = engine::Time::time();
        _DeltaTime = now - _LastTimeStamp;
        _CurrentDelay -= _DeltaTime;
        _LastTimeStamp = now;
        // With a Delay of 1, runs at 0.4, 0.8 and 1.2 seconds leave 0.6, 0.2 and -0.2, so the
        // third succeeds.
        return _CurrentDelay > 0.0f ? TaskStatus::Running : TaskStatus::Success;
    }

protected:
    float _CurrentDelay = 0.0f;
    float _LastTimeStamp = 0.0f;
    float _DeltaTime = 0.0f;
};

}  // namespace fox::core::behaviourtree
