#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace fox::scenescripts {

// Tiles a texture over an interface element at a fixed size: its second texture coordinates are its
// vertices' local position in tiles of `Downscale` units; the first are left as they are.
class ScreenTileUV final : public engine::BaseMeshEffect {
    FOX_CLASS(ScreenTileUV, "ScreenTileUV", engine::BaseMeshEffect)
public:
    float Downscale = 50;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace fox::scenescripts
