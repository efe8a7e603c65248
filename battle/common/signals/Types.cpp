// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/BattleSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::AcceptEquipmentClickSignal)
FOX_TYPE(fox::battle::ChangeDriverSignal)
FOX_TYPE(fox::battle::ChangeMasterSignal)
FOX_TYPE(fox::battle::EquipmentSelectionIntentSignal)
FOX_TYPE(fox::battle::ResurrectSignal)
FOX_TYPE(fox::battle::SpawnIntentSignal)
