/*
 * Declares plain records for a tutorial's start and completion, a completed step and a failed tag.
 * Each carries a tutorial Id and names its runtime type through FOX_STRUCT.
 */
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::menu::tutorial {

// The tutorial feature's records on the signal bus; nothing fires them yet.
struct TutorialStartedSignal {
    FOX_STRUCT(TutorialStartedSignal, "Features.Tutorial.Signals.TutorialStartedSignal")
    std::string Id;
};
struct TutorialCompleteSignal {
    FOX_STRUCT(TutorialCompleteSignal, "Features.Tutorial.Signals.TutorialCompleteSignal")
    std::string Id;
};
struct TutorialStepCompleteSignal {
    FOX_STRUCT(TutorialStepCompleteSignal, "Features.Tutorial.Signals.TutorialStepCompleteSignal")
    std::string Id;
    std::string StepId;
    // Zero unless the sender sets it, so an unset number looks like a real zero.
    std::int32_t StepNumber = 0;
};
struct TutorialTagFailedSignal {
    FOX_STRUCT(TutorialTagFailedSignal, "Features.Tutorial.Signals.TutorialTagFailedSignal")
    std::string Id;
    std::string Name;
    std::int32_t Index = 0;
};

}  // namespace fox::menu::tutorial
