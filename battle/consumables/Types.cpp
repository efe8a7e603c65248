// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/consumables/ConsumableWidget.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/consumables/IConsumableController.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::consumables::IConsumableController)
