#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "scene-scripts/decals/Decal.h"

namespace fox::scenescripts {

// Merges the projected decals that share an atlas into one mesh object per atlas, so a level's decals
// cost one draw an atlas.
class RuntimeDecalCombiner {
public:
    // One "Combined Decals Root [<atlas name>]" object (at the world origin, no parent, its mesh the
    // atlas's decals in its space, its material the atlas's) per atlas that has an atlas-mode decal
    // with a projector, in the order the atlases are first met; those decals' objects are switched
    // off. Other decals, and decals without an atlas, are left as they are.
    static std::vector<engine::GameObject*> Combine(const std::vector<Decal*>& decals);
};

}  // namespace fox::scenescripts
