#pragma once

#include <string>

#include "engine/coroutine/Coroutine.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::menu::tutorial {

// One step of a tutorial: a small object with a routine of its own; the step is over when the routine
// ends. Its controller injects it, then calls Setup once per run, and Initialize, Run and DeInitialize
// each time the step becomes current.
class TutorialStepBase : public rt::Object {
    FOX_CLASS(TutorialStepBase, "Features.Tutorial.TutorialStepBase", rt::Object)
public:
    ~TutorialStepBase() override = default;

    virtual std::string StepId() const = 0;
    // Appended to the step id in the completion report.
    virtual std::string AnalyticsPostfix() const { return {}; }
    virtual void Setup() {}
    virtual void Initialize() {}
    virtual void DeInitialize() {}
    virtual engine::Coroutine Run() = 0;
    virtual void Dispose() {}

    // The controller then runs the step before this one again.
    void Fail() {
        if (Failed) Failed.Invoke();
    }

    rt::Event<> Failed;
};

}  // namespace fox::menu::tutorial
