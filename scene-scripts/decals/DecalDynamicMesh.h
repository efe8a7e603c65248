#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace fox::scenescripts {

// How a decal mesh is kept between projections: built again every time, or only when its decal moves.
enum class DynamicMeshMode { RecreateAlways = 0, RecreateOnChange = 1 };

// Stand-in for the decal package's generated geometry: the triangles a projector laid on the surfaces
// under it, which can take other meshes in and become an engine mesh.
class DecalDynamicMesh {
public:
    DecalDynamicMesh() = default;
    DecalDynamicMesh(engine::GameObject* root, DynamicMeshMode mode) : root_(root), mode_(mode) {}

    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> Normals;
    std::vector<engine::Vector2> UVs;
    std::vector<std::int32_t> Triangles;

    engine::GameObject* Root() const { return root_.get(); }
    DynamicMeshMode Mode() const { return mode_; }

    // Appends the other mesh's triangles with its positions and normals through the matrix. A
    // triangle with a corner off the other's vertices is left out.
    void Add(const DecalDynamicMesh& other, const engine::Matrix4x4& matrix);
    // As an engine mesh (missing normals and texture coordinates zero); a triangle with a corner off
    // the vertices is left out.
    engine::Mesh ConvertToMesh() const;

private:
    engine::Ref<engine::GameObject> root_;
    DynamicMeshMode mode_ = DynamicMeshMode::RecreateAlways;
};

}  // namespace fox::scenescripts
