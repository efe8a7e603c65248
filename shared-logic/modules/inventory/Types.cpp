// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/modules/inventory/CardChangeCountStrategy.h"
#include "shared-logic/modules/inventory/CaseItemStrategy.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"
#include "shared-logic/modules/inventory/ConsumableChangeCountStrategy.h"
#include "shared-logic/modules/inventory/CurrencyDropStrategy.h"
#include "shared-logic/modules/inventory/ExperienceDropStrategy.h"
#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/modules/inventory/ItemsEquipmentBoxStrategy.h"
#include "shared-logic/modules/inventory/ItemsPackDropStrategy.h"
#include "shared-logic/modules/inventory/NullChangeCountStrategy.h"

// Gives the inventory classes that have no .cpp of their own their FOX_TYPE line, each beside the
// include of the header that declares the class. Classes with a .cpp carry that line at its end
// instead, as ItemsModule and KeysModule do. A header-only class added here therefore needs both
// its include and its line.
FOX_TYPE(fox::shared::CardChangeCountStrategy)
FOX_TYPE(fox::shared::CaseItemStrategy)
FOX_TYPE(fox::shared::ChangeCountStrategy)
FOX_TYPE(fox::shared::ConsumableChangeCountStrategy)
FOX_TYPE(fox::shared::CurrencyDropStrategy)
FOX_TYPE(fox::shared::ExperienceDropStrategy)
FOX_TYPE(fox::shared::ItemCountChangedSignal)
FOX_TYPE(fox::shared::ItemsEquipmentBoxStrategy)
FOX_TYPE(fox::shared::ItemsPackDropStrategy)
FOX_TYPE(fox::shared::NullChangeCountStrategy)
