#include "engine/render/Mesh.h"

#include <algorithm>

namespace fox::engine {

int Mesh::subMeshCount() const {
    return sub_meshes_.empty() ? 1 : static_cast<int>(sub_meshes_.size());
}

SubMeshDescriptor Mesh::GetSubMesh(int subMesh) const {
    if (sub_meshes_.empty())
        return subMesh == 0 ? SubMeshDescriptor{0, static_cast<int>(triangles.size())} : SubMeshDescriptor{};
    if (subMesh < 0 || subMesh >= static_cast<int>(sub_meshes_.size())) return {};
    SubMeshDescriptor d = sub_meshes_[static_cast<std::size_t>(subMesh)];
    // Triangles changed behind the descriptors' back are cut to what is there.
    const int size = static_cast<int>(triangles.size());
    d.indexStart = std::min(d.indexStart, size);
    d.indexCount = std::min(d.indexCount, size - d.indexStart);
    return d;
}

std::span<const std::int32_t> Mesh::GetTriangles(int subMesh) const {
    const SubMeshDescriptor d = GetSubMesh(subMesh);
    return std::span<const std::int32_t>(triangles).subspan(static_cast<std::size_t>(d.indexStart),
                                                            static_cast<std::size_t>(d.indexCount));
}

void Mesh::SetTriangles(std::span<const std::int32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    if (sub_meshes_.empty()) sub_meshes_.push_back({0, static_cast<int>(triangles.size())});
    while (static_cast<int>(sub_meshes_.size()) <= subMesh)
        sub_meshes_.push_back({static_cast<int>(triangles.size()), 0});
    SubMeshDescriptor& d = sub_meshes_[static_cast<std::size_t>(subMesh)];
    const auto at = triangles.begin() + d.indexStart;
    triangles.erase(at, at + d.indexCount);
    triangles.insert(triangles.begin() + d.indexStart, indices.begin(), indices.end());
    const int delta = static_cast<int>(indices.size()) - d.indexCount;
    d.indexCount = static_cast<int>(indices.size());
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < sub_meshes_.size(); ++i)
        sub_meshes_[i].indexStart += delta;
}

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

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
    bounds.SetMinMax(lo, hi);
}

}  // namespace fox::engine
