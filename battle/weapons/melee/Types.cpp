// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/MeleeSignals.h"
#include "battle/weapons/melee/MeleeDefsGroup.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::MeleeDefsGroup)
