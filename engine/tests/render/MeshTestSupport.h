#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/Mesh.h"

namespace fox::engine::testing {

// A quad around `c` with half extents u and v, facing Cross(u, v): two clockwise triangles with
// flat normals and texture coordinates 0 to 1.
inline void AddQuad(Mesh& mesh, Vector3 c, Vector3 u, Vector3 v) {
    const auto first = static_cast<std::int32_t>(mesh.vertices.size());
    const Vector3 n = Vector3::Cross(u, v).normalized();
    for (const auto& [p, uv] : {std::pair{c - u - v, Vector2(0, 0)}, std::pair{c + u - v, Vector2(1, 0)},
                                std::pair{c + u + v, Vector2(1, 1)}, std::pair{c - u + v, Vector2(0, 1)}}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uv.push_back(uv);
    }
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A cube of side `size` around the origin.
inline Mesh Cube(float size = 1.0f) {
    Mesh mesh;
    const float h = size / 2;
    const Vector3 x(h, 0, 0), y(0, h, 0), z(0, 0, h);
    AddQuad(mesh, x, y, z);
    AddQuad(mesh, -x, z, y);
    AddQuad(mesh, y, z, x);
    AddQuad(mesh, -y, x, z);
    AddQuad(mesh, z, x, y);
    AddQuad(mesh, -z, y, x);
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace fox::engine::testing
