// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/prewarm/BattlePreWarmProcessBase.h"
#include "match-network/prewarm/PreWarmSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::AddInventoryForPreWarmSignal)
FOX_TYPE(fox::matchnet::BattlePreWarmProcessBase)
FOX_TYPE(fox::matchnet::StartBattlePreWarmSignal)
FOX_TYPE(fox::matchnet::StopPreWarmSignal)
FOX_TYPE(fox::matchnet::UnloadBattleResourcesSignal)
