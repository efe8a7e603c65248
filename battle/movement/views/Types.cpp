// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/movement/views/BattleUIButtonView.h"
#include "battle/movement/views/CrouchNodeView.h"
#include "battle/movement/views/SmallViewSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::movement::BattleUIButtonView)
FOX_TYPE(fox::battle::movement::CrouchNodeView)
FOX_TYPE(fox::battle::movement::GunshotAimAssistantSignal)
FOX_TYPE(fox::battle::movement::UpgradesSlotClickSignal)
