#pragma once

#include "match-network/items/ItemRestDefScriptableObject.h"
#include "scene-scripts/def-overriders/DefOverrider.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

namespace fox::scenescripts {

// Tunes an item's rest pose on its model; the game loads the kept pose from
// "DefOverriders/ItemRestPositionDef" (per model folder or group below it).
class ItemRestPositionDefOverrider final
    : public DefOverrider<shared::ItemRestPositionDef, matchnet::ItemRestDefScriptableObject> {
    FOX_CLASS(ItemRestPositionDefOverrider, "ItemRestPositionDefOverrider",
              DefOverrider<shared::ItemRestPositionDef, matchnet::ItemRestDefScriptableObject>)
public:
    using DefOverrider::GroupAssetPath;
    using DefOverrider::ObjectAssetPath;
};

}  // namespace fox::scenescripts
