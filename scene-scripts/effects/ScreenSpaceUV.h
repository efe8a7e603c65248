#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace fox::scenescripts {

// Maps an interface element's first texture coordinates to its vertices' screen position, so that a
// material samples its texture in screen space: on an overlay canvas, where world units are pixels,
// the normalised screen position.
class ScreenSpaceUV final : public engine::BaseMeshEffect {
    FOX_CLASS(ScreenSpaceUV, "ScreenSpaceUV", engine::BaseMeshEffect)
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace fox::scenescripts
