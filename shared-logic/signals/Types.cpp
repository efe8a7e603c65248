// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"

FOX_TYPE(fox::shared::LevelUpSharedSignal)
FOX_TYPE(fox::shared::UpgradeLevelDependendItemsSignal)
