// The page lists of how items handle in battle.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/ItemAbilityDef.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemHeatDef.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"
#include "shared-logic/definitions/records/ItemMovementDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemReloadDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSightDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"

namespace fox::shared {

// An explicit instantiation compiles the members of DefsPage even if nothing calls them, so a
// record that lacks something they need fails to build here and not at some later use.
template struct DefsPage<ItemAbilityDef>;
template struct DefsPage<ItemAimingDef>;
template struct DefsPage<ItemAugmentDef>;
template struct DefsPage<ItemCameraRecoilDef>;
template struct DefsPage<ItemDamageDef>;
template struct DefsPage<ItemGamePlayDef>;
// The record type must be complete at this point, which is why each line has its record header
// included above; a forward declaration would not do. To add a record, add both the include and
// the line.
template struct DefsPage<ItemGrenadeDef>;
template struct DefsPage<ItemHeatDef>;
template struct DefsPage<ItemMeleeDef>;
template struct DefsPage<ItemMovementDef>;
template struct DefsPage<ItemRecoilDef>;
template struct DefsPage<ItemReloadDef>;
template struct DefsPage<ItemRestPositionDef>;
template struct DefsPage<ItemShootDef>;
template struct DefsPage<ItemSightDef>;
template struct DefsPage<ItemSpreadDef>;

}  // namespace fox::shared
