/*
 * Gathers decal geometry from several meshes into one and turns the result into an engine mesh.
 * Both steps send their triangles through the same filter, so an index outside the vertex list
 * never reaches the output.
 */
#include "scene-scripts/decals/DecalDynamicMesh.h"

namespace fox::scenescripts {

namespace {
// The triangles whose corners all lie among `count` vertices, moved by `base`.
void AppendDecalTriangles(const std::vector<std::int32_t>& triangles, std::size_t count, std::int32_t base,
                          std::vector<std::int32_t>& into) {
    const auto inside = [count](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < count; };
    // Stops before an incomplete triple: 7 indices give two triangles and the last index is
    // ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (inside(a) && inside(b) && inside(c)) into.insert(into.end(), {base + a, base + b, base + c});
    }
}
}  // namespace

void DecalDynamicMesh::Add(const DecalDynamicMesh& other, const engine::Matrix4x4& matrix) {
    // Copies first: the other may be this mesh.
    const DecalDynamicMesh source = other;
    // Taken before any vertex is added, since it shifts the new indices: with 4 vertices present,
    // a source triangle 0, 1, 2 becomes 4, 5, 6.
    const auto base = static_cast<std::int32_t>(Vertices.size());
    const std::size_t n = source.Vertices.size();
    // The inverse transpose keeps normals perpendicular to their surface when the matrix scales
    // unevenly.
    const engine::Matrix4x4 normalMatrix = matrix.inverse().transpose();
    for (std::size_t i = 0; i < n; ++i) {
        Vertices.push_back(matrix.MultiplyPoint3x4(source.Vertices[i]));
        Normals.push_back(i < source.Normals.size()
                              ? normalMatrix.MultiplyVector(source.Normals[i]).normalized()
                              : engine::Vector3(0, 0, 0));
        UVs.push_back(i < source.UVs.size() ? source.UVs[i] : engine::Vector2(0, 0));
    }
    AppendDecalTriangles(source.Triangles, n, base, Triangles);
}

engine::Mesh DecalDynamicMesh::ConvertToMesh() const {
    engine::Mesh mesh;
    mesh.name = "Decal Mesh";
    mesh.vertices = Vertices;
    mesh.normals = Normals;
    mesh.uv = UVs;
    // Cuts surplus entries as well as filling short arrays, so both match the vertex count.
    mesh.normals.resize(Vertices.size());
    mesh.uv.resize(Vertices.size());
    AppendDecalTriangles(Triangles, Vertices.size(), 0, mesh.triangles);
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace fox::scenescripts
