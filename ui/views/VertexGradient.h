#pragma once

#include "engine/math/Gradient.h"
#include "engine/ui/BaseMeshEffect.h"

namespace fox::ui {

// Tints an interface graphic along its first texture coordinate: each vertex's colour is multiplied by
// `Gradient` at the vertex's u.
class VertexGradient final : public engine::BaseMeshEffect {
    FOX_CLASS(VertexGradient, "VertexGradient", engine::BaseMeshEffect)
public:
    engine::Gradient Gradient;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace fox::ui
