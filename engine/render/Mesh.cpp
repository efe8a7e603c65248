#include "engine/render/Mesh.h"

namespace fox::engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0, 0, 0));
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        if (a >= n || b >= n || c >= n) continue;
        // Left-handed: clockwise faces seen from the front point towards the viewer.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] = normals[a] + face;
        normals[b] = normals[b] + face;
        normals[c] = normals[c] + face;
    }
    for (auto& normal : normals) normal = normal.sqrMagnitude() > 0 ? normal.normalized() : Vector3::up;
}

}  // namespace fox::engine
