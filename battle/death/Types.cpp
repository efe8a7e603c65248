// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/death/EnabledWithRagdoll.h"
#include "battle/common/death/ImmortalityPanel.h"
#include "battle/common/signals/DeathSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::DeathAnimatorSignal)
FOX_TYPE(fox::battle::DisplayImmortalitySignal)
FOX_TYPE(fox::battle::EnabledWithRagdoll)
FOX_TYPE(fox::battle::ImmortalLocalSignal)
FOX_TYPE(fox::battle::ImmortalityPanel)
FOX_TYPE(fox::battle::ImmortalityTimeWrapper)
FOX_TYPE(fox::battle::ImmortalityTimerTextView)
FOX_TYPE(fox::battle::WeaponCollidersEnabledSignal)
