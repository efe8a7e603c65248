/*
 * Copies the lightmap index and the scale and offset from the renderer on the parent's first child
 * to this object's own renderer; if this object is that first child, the copy changes nothing.
 */
#include "scene-scripts/lighting/CopyLightmap.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

void CopyLightmap::Copy() {
    engine::Transform* parent = transform()->parent();
    if (!parent || parent->childCount() == 0) return;
    const engine::Renderer* source = parent->GetChild(0)->GetComponent<engine::Renderer>();
    engine::Renderer* target = GetComponent<engine::Renderer>();
    if (!source || !target) return;
    target->set_lightmapIndex(source->lightmapIndex());
    target->set_lightmapScaleOffset(source->lightmapScaleOffset());
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::CopyLightmap)
