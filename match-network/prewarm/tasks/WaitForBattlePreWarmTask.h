#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/Task.h"
#include "engine/coroutine/Coroutine.h"
#include "match-network/prewarm/BattlePreWarmService.h"

namespace fox::matchnet {

// Waits, checking once a frame, until the pre-warm's general pass is done, then ends the pass, so
// that the battle scene loads only with its objects prepared.
class WaitForBattlePreWarmTask final : public core::Task {
    FOX_CLASS(WaitForBattlePreWarmTask, "Common.Feature.BattlePreWarm.WaitForBattlePreWarmTask", core::Task)
    FOX_DEPENDENCIES(WaitForBattlePreWarmTask, FOX_DEPENDENCY(_BattlePreWarmService),
                     FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_CoroutineExecutor))

public:
    ~WaitForBattlePreWarmTask() override;
    void Run() override;

private:
    engine::Coroutine Wait();
    void Finish();

    std::shared_ptr<BattlePreWarmService> _BattlePreWarmService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    engine::CoroutineHandle routine_;
};

}  // namespace fox::matchnet
