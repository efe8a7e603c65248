// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/modules/case/filters/BaseItemFilter.h"
#include "shared-logic/modules/case/filters/CardItemFilter.h"
#include "shared-logic/modules/case/filters/GroupItemFilter.h"
#include "shared-logic/modules/case/filters/IItemFilter.h"
#include "shared-logic/modules/case/filters/LevelFilter.h"
#include "shared-logic/modules/case/filters/LevelItemFilter.h"
#include "shared-logic/modules/case/filters/RarityItemFilter.h"
#include "shared-logic/modules/case/filters/UsedNameItemFilter.h"

// The filters' method bodies share ItemFilters.cpp, which holds no FOX_TYPE lines, so their types
// are listed here, one line each, along with the interface and the base class. CaseItemsDataGroup
// and CardItemDataGroup are plain structs without FOX_CLASS and have no line.
FOX_TYPE(fox::shared::BaseItemFilter)
FOX_TYPE(fox::shared::CardItemFilter)
FOX_TYPE(fox::shared::GroupItemFilter)
FOX_TYPE(fox::shared::IItemFilter)
FOX_TYPE(fox::shared::LevelFilter)
FOX_TYPE(fox::shared::LevelItemFilter)
FOX_TYPE(fox::shared::RarityItemFilter)
FOX_TYPE(fox::shared::UsedNameItemFilter)
