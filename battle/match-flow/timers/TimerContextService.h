/*
 * Holds the state of the running timers and the handlers that change it. Other code talks to the
 * service through the init and stop signals and can ask whether an id is taken.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/common/signals/TimerSignals.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::battle {

// Named one-shot timers for other features: one per name at a time.
class TimerContextService final : public core::GameContextService {
    FOX_CLASS(TimerContextService, "GamePlay.Timers.TimerContextService", core::GameContextService)
    FOX_DEPENDENCIES(TimerContextService, FOX_DEPENDENCY(_RoutineExecutor))

public:
    void Load() override;
    void Unload() override;

    // True from the start request until the action has returned, so also while the action itself
    // runs.
    bool IsRunning(const std::string& id) const { return _TimerDictionary.count(id) != 0; }

private:
    void OnInitTimer(const InitTimerSignal& signal);
    void OnStopTimer(const StopTimer& signal);
    engine::Coroutine Run(std::string id, float due, std::function<void()> action);

    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    // An entry may briefly hold an empty handle while its coroutine is being started.
    std::map<std::string, engine::CoroutineHandle> _TimerDictionary;
};

}  // namespace fox::battle
