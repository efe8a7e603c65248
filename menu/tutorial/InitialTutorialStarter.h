#pragma once

#include <functional>

#include "core/di/Container.h"

namespace fox::menu::tutorial {

// What the start-up's scene choice calls when the initial tutorial is due
// (backend::InitialTutorialRunTask::SetTutorialStarter): makes the initial tutorial's controller through
// the container with its three steps (the win contract, the first battle run, its end), starts it and
// calls `onComplete` when its last step has ended.
void StartInitialTutorial(core::Container& container, std::function<void()> onComplete);

// Puts StartInitialTutorial in force for the start-ups of this process, or, with false, none.
void UseInitialTutorial(bool use);

}  // namespace fox::menu::tutorial
