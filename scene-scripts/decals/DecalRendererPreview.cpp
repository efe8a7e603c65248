/*
 * Hands the preview's renderer reference to an object remap and leaves its other fields alone.
 */
#include "scene-scripts/decals/DecalRendererPreview.h"

#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

void DecalRendererPreview::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_Renderer);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::DecalRendererPreview)
