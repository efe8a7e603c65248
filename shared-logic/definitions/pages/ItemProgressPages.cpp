// The page lists of item levels, rarity, upgrades and the shop.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/ItemDefaultUpgradesDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemLevelMaxDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/definitions/records/ItemUpgradeByLevelDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"

namespace fox::shared {

template struct DefsPage<ItemDefaultUpgradesDef>;
template struct DefsPage<ItemIapDef>;
template struct DefsPage<ItemLevelLimitDef>;
template struct DefsPage<ItemLevelLockDef>;
// ItemLevelMaxDef and ItemMaxLevelDef are two separate records with their own headers, and each
// needs its own line. They are not duplicates, so neither can be removed as a repeat of the other.
template struct DefsPage<ItemLevelMaxDef>;
template struct DefsPage<ItemMaxLevelDef>;
template struct DefsPage<ItemRarityDef>;
template struct DefsPage<ItemRPDef>;
template struct DefsPage<ItemShopGroupDef>;
template struct DefsPage<ItemShopOfferDef>;
// The same holds for the upgrade records: instantiating one gives nothing for the others, since
// DefsPage of each record is an unrelated type.
template struct DefsPage<ItemUpgradeByLevelDef>;
template struct DefsPage<ItemUpgradeDef>;

}  // namespace fox::shared
