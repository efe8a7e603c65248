/*
 * Declares a task that depends only on the signal bus and does its work in one overridden step.
 */
#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::services::audio {

// The matchmaking scene's music: asks for "Matchmaking" and is done.
class MatchmakingMusicChangeTask final : public core::AutoCompletedTask {
    FOX_CLASS(MatchmakingMusicChangeTask, "FG.Core.Initialization.Tasks.MatchmakingMusicChangeTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(MatchmakingMusicChangeTask, FOX_DEPENDENCY(_SignalBus))

protected:
    void AutoCompletedRun() override;

private:
    // Listed in FOX_DEPENDENCIES above; AutoCompletedRun tests it before use, so a null bus is
    // tolerated.
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::services::audio
