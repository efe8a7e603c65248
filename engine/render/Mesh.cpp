/*
 * Edits triangle meshes whose index list is cut into sub-meshes by start and count. An empty
 * descriptor list stands for one sub-mesh over everything, and SetTriangles makes that explicit on
 * its first use. GetTriangles reads through GetSubMesh, which clamps ranges to the current list,
 * and CombineMeshes builds its result from both. Normals and bounds are refreshed only when their
 * Recalculate methods are called.
 */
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
    // The start is clamped first because the count depends on it. With 9 indices left, {6, 6}
    // becomes {6, 3} and {12, 3} becomes {9, 0}.
    d.indexStart = std::min(d.indexStart, size);
    d.indexCount = std::min(d.indexCount, size - d.indexStart);
    return d;
}

// The span points into `triangles`, so changing that list can invalidate it.
std::span<const std::int32_t> Mesh::GetTriangles(int subMesh) const {
    const SubMeshDescriptor d = GetSubMesh(subMesh);
    return std::span<const std::int32_t>(triangles).subspan(static_cast<std::size_t>(d.indexStart),
                                                            static_cast<std::size_t>(d.indexCount));
}

void Mesh::SetTriangles(std::span<const std::int32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    // Triangles present before the first cut become sub-mesh 0, so adding sub-mesh 1 does not lose
    // them.
    if (sub_meshes_.empty()) sub_meshes_.push_back({0, static_cast<int>(triangles.size())});
    while (static_cast<int>(sub_meshes_.size()) <= subMesh)
        sub_meshes_.push_back({static_cast<int>(triangles.size()), 0});
    // Taken after the loop above, since growing the vector would leave the reference dangling.
    SubMeshDescriptor& d = sub_meshes_[static_cast<std::size_t>(subMesh)];
    const auto at = triangles.begin() + d.indexStart;
    triangles.erase(at, at + d.indexCount);
    triangles.insert(triangles.begin() + d.indexStart, indices.begin(), indices.end());
    // Needs the old count, so it comes before the update. Replacing 6 indices of {0, 6}, {6, 3}
    // with 3 gives -3, and the second run then starts at 3.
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
        // A negative index became a huge value in the cast to size_t, so this one test covers both
        // ends.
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
    // Starts from a real vertex, not zero, so the box does not stretch to the origin.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
    bounds.SetMinMax(lo, hi);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes, bool useMatrices) {
    // The sources may include this mesh, so the result is built apart and moved in.
    Mesh out;
    out.name = name;
    // A channel is written for all parts or for none, so each one in the result is either empty or
    // as long as the vertex list.
    bool anyNormals = false, anyColors = false, anyUv = false, anyUv2 = false;
    for (const CombineInstance& part : combine) {
        if (!part.mesh) continue;
        anyNormals |= !part.mesh->normals.empty();
        anyColors |= !part.mesh->colors.empty();
        anyUv |= !part.mesh->uv.empty();
        anyUv2 |= !part.mesh->uv2.empty();
    }
    // A source channel of the wrong length is taken as missing rather than read past its end.
    const auto channel = [](const auto& values, std::size_t n, auto& into, auto fill) {
        if (values.size() == n) {
            into.insert(into.end(), values.begin(), values.end());
        } else {
            into.insert(into.end(), n, fill);
        }
    };
    std::vector<std::vector<std::int32_t>> parts;
    for (const CombineInstance& part : combine) {
        if (!part.mesh) continue;
        const Mesh& source = *part.mesh;
        const std::size_t n = source.vertices.size();
        // Shifts this part's indices past the vertices already added: after a part of 4 vertices,
        // index 2 becomes 6.
        const auto base = static_cast<std::int32_t>(out.vertices.size());
        // Normals go through the inverse transpose, so a scaled part keeps them at right angles.
        const Matrix4x4 normalMatrix = part.transform.inverse().transpose();
        for (const Vector3& v : source.vertices)
            out.vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(v) : v);
        if (anyNormals) {
            if (source.normals.size() == n) {
                for (const Vector3& normal : source.normals) {
                    const Vector3 moved = useMatrices ? normalMatrix.MultiplyVector(normal) : normal;
                    // Scaling changes the length, so it is restored to 1; a zero normal has no
                    // direction and stays zero.
                    out.normals.push_back(moved.sqrMagnitude() > 0 ? moved.normalized() : moved);
                }
            } else {
                out.normals.insert(out.normals.end(), n, Vector3(0, 0, 0));
            }
        }
        if (anyColors) channel(source.colors, n, out.colors, Color(1, 1, 1, 1));
        if (anyUv) channel(source.uv, n, out.uv, Vector2(0, 0));
        if (anyUv2) channel(source.uv2, n, out.uv2, Vector2(0, 0));
        // A triangle with a corner off the vertex list is left out whole.
        const std::span<const std::int32_t> sourceTriangles = source.GetTriangles(part.subMeshIndex);
        std::vector<std::int32_t> indices;
        indices.reserve(sourceTriangles.size());
        for (std::size_t t = 0; t + 2 < sourceTriangles.size(); t += 3) {
            const auto inside = [n](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < n; };
            if (!inside(sourceTriangles[t]) || !inside(sourceTriangles[t + 1]) ||
                !inside(sourceTriangles[t + 2]))
                continue;
            indices.insert(indices.end(), {base + sourceTriangles[t], base + sourceTriangles[t + 1],
                                           base + sourceTriangles[t + 2]});
        }
        // Added even when empty, so each instance with a mesh keeps its own sub-mesh. Instances
        // without one were skipped and take no number.
        parts.push_back(std::move(indices));
    }
    if (mergeSubMeshes) {
        for (const auto& indices : parts)
            out.triangles.insert(out.triangles.end(), indices.begin(), indices.end());
    } else {
        for (std::size_t i = 0; i < parts.size(); ++i) out.SetTriangles(parts[i], static_cast<int>(i));
    }
    *this = std::move(out);
}

}  // namespace fox::engine
