/*
 * Replaces the first texture coordinates of each vertex with its world position divided by the
 * screen size, while the effect is active.
 */
#include "scene-scripts/effects/ScreenSpaceUV.h"

#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

void ScreenSpaceUV::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    engine::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        // On a 1920 by 1080 screen, a vertex at world (960, 270) gets (0.5, 0.25).
        const engine::Vector3 world = transform()->TransformPoint(vertex.position);
        vertex.uv0 = engine::Vector2(world.x / width, world.y / height);
        vh.SetUIVertex(vertex, i);
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::ScreenSpaceUV)
