// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "runtime/Object.h"

// Gives the equipment selection's signals, button, views and panel their runtime types. Each class
// or struct that the header marks with FOX_CLASS or FOX_STRUCT has one matching line here, so a
// type added there needs its line too.
FOX_TYPE(fox::battle::equipment::DefaultEquipmentClickSignal)
FOX_TYPE(fox::battle::equipment::DefaultSelectedView)
FOX_TYPE(fox::battle::equipment::EquipmentIndexTextView)
FOX_TYPE(fox::battle::equipment::EquipmentItemLockStateView)
FOX_TYPE(fox::battle::equipment::EquipmentItemUnlockStateView)
FOX_TYPE(fox::battle::equipment::EquipmentItemView)
FOX_TYPE(fox::battle::equipment::EquipmentItemsHostView)
FOX_TYPE(fox::battle::equipment::EquipmentSelectionPanel)
FOX_TYPE(fox::battle::equipment::SelectEquipmentButton)
FOX_TYPE(fox::battle::equipment::SelectEquipmentClickSignal)
FOX_TYPE(fox::battle::equipment::SelectFrameView)
