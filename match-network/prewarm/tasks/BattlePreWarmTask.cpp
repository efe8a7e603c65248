/*
 * Turns two tasks into signals: one starts the battle pre-warm with its stored options, the other
 * asks for battle resources to be unloaded.
 */
#include "match-network/prewarm/tasks/BattlePreWarmTask.h"

namespace fox::matchnet {

void BattlePreWarmTask::Run() {
    if (_SignalBus) _SignalBus->FireSignal(StartBattlePreWarmSignal{force_, type_});
    // Reached without a bus too, so the task does not hang.
    Complete();
}

void UnloadBattleResourcesTask::Run() {
    if (_SignalBus) _SignalBus->FireSignal(UnloadBattleResourcesSignal{});
    Complete();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::BattlePreWarmTask)
FOX_TYPE(fox::matchnet::UnloadBattleResourcesTask)
