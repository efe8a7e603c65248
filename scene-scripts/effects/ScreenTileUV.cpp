/*
 * Writes each vertex's local position, scaled down, into its second texture coordinates while the
 * effect is active.
 */
#include "scene-scripts/effects/ScreenTileUV.h"

namespace fox::scenescripts {

void ScreenTileUV::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    engine::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        // With 50 units a tile, x = 125 gives 2.5.
        vertex.uv1 = engine::Vector2(vertex.position.x / Downscale, vertex.position.y / Downscale);
        vh.SetUIVertex(vertex, i);
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::ScreenTileUV)
