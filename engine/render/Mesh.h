#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Up to four bones that move a vertex, with their weights (the engine's four-bone skinning).
struct BoneWeight {
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;

    // All of one bone.
    static BoneWeight Single(int bone) { return {1, 0, 0, 0, bone, 0, 0, 0}; }
};

// A run of `triangles` drawn with one material: the renderer's material of the same index.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
};

class Mesh;

// One mesh's part of a combine: every vertex of `mesh`, the triangles of its sub-mesh `subMeshIndex`,
// placed by `transform`.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity;
};

// Triangle geometry as data: vertices with their normals, colours and two texture channels, the
// triangles as vertex index triples, cut into sub-meshes, and what skinning needs (each vertex's
// bone weights, each bone's bind pose: the mesh-to-bone matrix at binding). A copy is an
// independent mesh.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // Every sub-mesh's triangles, one after the other.
    std::vector<std::int32_t> triangles;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    // The second texture channel (UV1).
    std::vector<Vector2> uv2;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    // The box around the vertices in the mesh's space (RecalculateBounds).
    Bounds bounds;

    // One sub-mesh over all triangles until SetTriangles cuts them.
    int subMeshCount() const;
    std::span<const std::int32_t> GetTriangles(int subMesh) const;
    SubMeshDescriptor GetSubMesh(int subMesh) const;
    // Replaces the sub-mesh's triangles (the ones after it move along); a new index past the last
    // adds sub-meshes, empty ones between.
    void SetTriangles(std::span<const std::int32_t> indices, int subMesh);

    // Each vertex's normal from the area-weighted faces that use it; a vertex in no face points up.
    void RecalculateNormals();
    // The box around the vertices; an empty mesh has a zero box at the origin.
    void RecalculateBounds();

    // Replaces this mesh with the instances' meshes one after the other: positions and normals through
    // each instance's matrix (with `useMatrices`), one sub-mesh over all triangles or (without
    // `mergeSubMeshes`) one an instance. A channel some of the meshes lack is filled in for them
    // (white colours, zero texture coordinates); bone weights, bind poses and bounds start empty. An
    // instance without a mesh adds nothing.
    void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

private:
    std::vector<SubMeshDescriptor> sub_meshes_;  // empty: one over all of `triangles`
};

}  // namespace fox::engine
