// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::shared::LevelUpSharedSignal)
FOX_TYPE(fox::shared::UpgradeLevelDependendItemsSignal)
