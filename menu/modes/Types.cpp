// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/modes/GameModeSignals.h"
#include "menu/modes/GameModeViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::BattleButtonContainerView)
FOX_TYPE(fox::menu::BattleButtonText)
FOX_TYPE(fox::menu::ChangeGMSelectionSignal)
FOX_TYPE(fox::menu::GameModLineView)
FOX_TYPE(fox::menu::ToBattleWithModSignal)
