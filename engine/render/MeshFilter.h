#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// The mesh a renderer on the same object draws.
class MeshFilter final : public Component {
    FOX_CLASS(MeshFilter, "Engine.MeshFilter", Component)
public:
    Mesh sharedMesh;
};

}  // namespace fox::engine
