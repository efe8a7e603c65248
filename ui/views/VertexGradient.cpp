/*
 * Samples the gradient only at existing vertices, so a quad with u of 0 and 1 takes just its two
 * end colours.
 */
#include "ui/views/VertexGradient.h"

namespace fox::ui {

void VertexGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    engine::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        vertex.color = vertex.color * Gradient.Evaluate(vertex.uv0.x);
        vh.SetUIVertex(vertex, i);
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::VertexGradient)
