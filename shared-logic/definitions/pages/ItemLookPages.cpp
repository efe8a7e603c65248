// The page lists of how items look and sound.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/ItemGlowDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemMaterialDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemSoundDef.h"
#include "shared-logic/definitions/records/ItemVfxDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

namespace fox::shared {

// DefsPage is written without a namespace, so these lines must stay inside the namespace that
// declares the template. Moving them out of it would not compile.
template struct DefsPage<ItemGlowDef>;
template struct DefsPage<ItemIconDef>;
template struct DefsPage<ItemMaterialDef>;
template struct DefsPage<ItemNameDef>;
template struct DefsPage<ItemPrefabDef>;
template struct DefsPage<ItemReferenceDef>;
template struct DefsPage<ItemSoundDef>;
template struct DefsPage<ItemVfxDef>;
// The order of the lines has no effect on the code produced.
template struct DefsPage<ItemVisualNameDef>;

}  // namespace fox::shared
