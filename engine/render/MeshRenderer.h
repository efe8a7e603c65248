#pragma once

#include "engine/render/Renderer.h"

namespace fox::engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object, sub-mesh i with material i.
class MeshRenderer final : public Renderer {
    FOX_CLASS(MeshRenderer, "Engine.MeshRenderer", Renderer)
public:
    // The MeshFilter's mesh, or null without one.
    const Mesh* mesh() const;
    // Around the mesh's `bounds` (kept by Mesh::RecalculateBounds) when there is a mesh with vertices,
    // else around the local box.
    Bounds bounds() const override;
};

}  // namespace fox::engine
