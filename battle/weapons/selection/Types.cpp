// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/SelectionSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::weapons::SelectEquipmentRequestSignal)
FOX_TYPE(fox::battle::weapons::SwitchWeaponAllowed)
FOX_TYPE(fox::battle::weapons::UpdateActiveWeaponSignal)
