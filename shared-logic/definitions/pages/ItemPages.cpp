// The page lists of items, their consumables, slots and equipment.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemDurationDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"

namespace fox::shared {

// These four records live in the nested protocol namespace. From inside fox::shared the leading
// "shared" is found in the enclosing fox, so the name means fox::shared::protocol::ItemDef.
template struct DefsPage<shared::protocol::ItemDef>;
template struct DefsPage<shared::protocol::ItemDurationDef>;
template struct DefsPage<shared::protocol::ItemHealDef>;
template struct DefsPage<shared::protocol::ItemStimDef>;
// The remaining records are found directly in fox::shared and need no qualifier.
template struct DefsPage<ItemConsumeDef>;
template struct DefsPage<ItemCooldownDef>;
template struct DefsPage<ItemCurrencyDef>;
template struct DefsPage<ItemEquipmentDef>;
template struct DefsPage<ItemSlotDef>;
template struct DefsPage<ItemCompatibleGroupsDef>;

}  // namespace fox::shared
