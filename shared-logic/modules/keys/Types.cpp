// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "shared-logic/modules/keys/AchievementAddedSignal.h"
#include "runtime/Object.h"

FOX_TYPE(fox::shared::AchievementAddedSignal)
