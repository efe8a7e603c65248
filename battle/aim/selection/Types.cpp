// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/aim/selection/SelectionItemUISettings.h"
#include "battle/aim/selection/WeaponSelectionUIGroup.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::aim::SelectionItemUISettings)
FOX_TYPE(fox::battle::aim::WeaponSelectionUIGroup)
