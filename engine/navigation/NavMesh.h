#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace fox::engine {

// The walkable geometry a navigation mesh is built from: triangles over shared vertices.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> indices;  // three per triangle
};

// An agent's measures and the voxel size of the build.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float voxelSize = 0.25f;
    float voxelHeight = 0.2f;
};

// One built navigation mesh and its query.
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Null with `error` set when the geometry gives no walkable surface.
    static std::shared_ptr<NavMeshData> Build(const NavMeshBuildSource& source,
                                              const NavMeshBuildSettings& settings, std::string& error);

    // Corners from the nearest point of the mesh to `from` towards `to`: complete when the end's polygon
    // was reached, partial otherwise, invalid (no corners) when either end is off the mesh.
    void CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }

private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

// The scene's active navigation mesh, as the engine's static path queries see it.
class NavMesh {
public:
    static constexpr std::int32_t AllAreas = -1;

    static void SetActive(std::shared_ptr<NavMeshData> data);
    static const std::shared_ptr<NavMeshData>& Active();
    // Invalid and empty without an active mesh. Returns whether a path was found.
    static bool CalculatePath(const Vector3& from, const Vector3& to, std::int32_t areaMask,
                              NavMeshPath& path);
};

}  // namespace fox::engine
