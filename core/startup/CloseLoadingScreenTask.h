/*
 * Fires ForceCloseLoadingScreen on the bus and completes within the same Run call. Without an
 * injected bus nothing is fired, yet the task still completes, so whatever waits for it can go on.
 */
#pragma once

#include <memory>

#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/Task.h"

namespace fox::core {

// Closes the loading screen whatever has reported in.
class CloseLoadingScreenTask : public Task {
    FOX_CLASS(CloseLoadingScreenTask, "FG.Core.Initialization.Tasks.CloseLoadingScreenTask", Task)
    FOX_DEPENDENCIES(CloseLoadingScreenTask, FOX_DEPENDENCY(_SignalBus))

public:
    void Run() override {
        if (_SignalBus) _SignalBus->FireSignal(ForceCloseLoadingScreen{});
        Complete();
    }

private:
    std::shared_ptr<SignalBus> _SignalBus;
};

}  // namespace fox::core
