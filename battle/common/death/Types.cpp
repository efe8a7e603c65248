// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/death/EnabledWithRagdoll.h"
#include "battle/common/death/ImmortalityPanel.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::EnabledWithRagdoll)
FOX_TYPE(fox::battle::ImmortalityPanel)
FOX_TYPE(fox::battle::ImmortalityTimerTextView)
