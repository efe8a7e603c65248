// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/match-flow/play-states/GameStates.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::GameState)
FOX_TYPE(fox::battle::IUIState)
FOX_TYPE(fox::battle::LocalUnitIsDiedState)
FOX_TYPE(fox::battle::InitialState)
FOX_TYPE(fox::battle::LocalUnitPrepareState)
FOX_TYPE(fox::battle::WaitForLocalSpawnClickState)
FOX_TYPE(fox::battle::LocalUnitAliveState)
FOX_TYPE(fox::battle::InBattleEquipmentSelectionState)
