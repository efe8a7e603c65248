// The page lists of cases, packs and the items a player starts with or is given.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/CaseItemMapDef.h"
#include "shared-logic/definitions/records/CellsItemCostDef.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"
#include "shared-logic/definitions/records/GiveItemDef.h"
#include "shared-logic/definitions/records/IsCaseItemDef.h"
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"

namespace fox::shared {

// Each line is an explicit instantiation, which makes the compiler emit the members of DefsPage
// for that record in this file. A record may be instantiated this way just once in the whole
// program.
template struct DefsPage<CaseItemMapDef>;
template struct DefsPage<CellsItemCostDef>;
template struct DefsPage<IsCaseItemDef>;
// DefsPage has to compile for differing record shapes: CaseItemMapDef declares no Id and derives
// from rt::Object, while CellsItemCostDef takes its Id from Def.
template struct DefsPage<ItemCaseCellGroupDef>;
template struct DefsPage<ItemCaseDef>;
template struct DefsPage<ItemCasePoolDef>;
template struct DefsPage<ItemPackDef>;
template struct DefsPage<GiveItemDef>;
template struct DefsPage<RarityChanceDef>;
template struct DefsPage<DefaultItemDef>;
template struct DefsPage<DefaultEquipmentDef>;
template struct DefsPage<ItemGroupDef>;

}  // namespace fox::shared
