#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/Task.h"
#include "match-network/prewarm/PreWarmSignals.h"

namespace fox::matchnet {

// Starts the battle pre-warm and completes at once; forced, the whole pre-warm runs inside it.
class BattlePreWarmTask final : public core::Task {
    FOX_CLASS(BattlePreWarmTask, "Common.Feature.BattlePreWarm.BattlePreWarmTask", core::Task)
    FOX_DEPENDENCIES(BattlePreWarmTask, FOX_DEPENDENCY(_SignalBus))

public:
    explicit BattlePreWarmTask(bool force = false, PreWarmType type = PreWarmType::Normal)
        : force_(force), type_(type) {}
    void Run() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    bool force_;
    PreWarmType type_;
};

// Fires the unload of everything the pre-warm made.
class UnloadBattleResourcesTask final : public core::Task {
    FOX_CLASS(UnloadBattleResourcesTask, "Common.Feature.BattlePreWarm.UnloadBattleResourcesTask", core::Task)
    FOX_DEPENDENCIES(UnloadBattleResourcesTask, FOX_DEPENDENCY(_SignalBus))

public:
    void Run() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::matchnet
