// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/match-flow/ui/BattlePanels.h"
#include "battle/match-flow/ui/GameUiService.h"
#include "battle/match-flow/ui/GameUiStates.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::GameUiService)
FOX_TYPE(fox::battle::GameUiState)
FOX_TYPE(fox::battle::SelectEquipmentState)
FOX_TYPE(fox::battle::PrepareMatchState)
FOX_TYPE(fox::battle::SpawningState)
FOX_TYPE(fox::battle::LiveState)
FOX_TYPE(fox::battle::KilledState)
FOX_TYPE(fox::battle::DeadState)
FOX_TYPE(fox::battle::SharedPanel)
FOX_TYPE(fox::battle::HudPanel)
