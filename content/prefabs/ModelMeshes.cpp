/*
 * Builds meshes, materials and small pattern textures in code. AddBox, AddCylinder and AddDome
 * append to a mesh the caller owns, through helpers that share one convention: the corners of a
 * triangle run so that the cross product of its edges points outwards. Triangle indices start from
 * the vertex count read beforehand, so several shapes can go into one mesh. AddSubMesh joins
 * finished parts, each with its own triangle list, and WeightTo binds vertices already added to a
 * bone.
 */
#include "content/prefabs/ModelMeshes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"

namespace fox::content::meshes {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The index the next added vertex will get; read it before adding a shape's vertices.
std::int32_t Index(const engine::Mesh& mesh) {
    return static_cast<std::int32_t>(mesh.vertices.size());
}

// Grows the four arrays together, so that entry i of each describes the same vertex.
void AddVertex(engine::Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv, Color color) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    mesh.colors.push_back(color);
}

// A quad around `center` with its outward normal along Cross(u, v); u and v are half extents.
void AddQuad(engine::Mesh& mesh, Vector3 center, Vector3 u, Vector3 v, Color color) {
    const Vector3 normal = Vector3::Cross(u, v).normalized();
    // Half extents are doubled to full lengths, so the texture keeps its scale on a quad of
    // another size: a half extent of 1 spans 2 * kTilesPerUnit.
    const float su = u.magnitude() * 2.0f * kTilesPerUnit, sv = v.magnitude() * 2.0f * kTilesPerUnit;
    const std::int32_t first = Index(mesh);
    AddVertex(mesh, center - u - v, normal, {0, 0}, color);
    AddVertex(mesh, center + u - v, normal, {su, 0}, color);
    AddVertex(mesh, center + u + v, normal, {su, sv}, color);
    AddVertex(mesh, center - u + v, normal, {0, sv}, color);
    // The first triangle's edges, 2u and 2u + 2v, cross to 4 * Cross(u, v), which is along the
    // normal. Swapping u and v turns the face over.
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Two unit vectors across `axis` (unit) with Cross(e1, e2) = axis.
void Across(Vector3 axis, Vector3& e1, Vector3& e2) {
    // A helper nearly parallel to `axis` would make the cross product vanish, hence the switch at
    // 0.9. For axis = up the helper is right, which gives e1 = forward and e2 = right.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up : Vector3::right;
    e1 = Vector3::Cross(helper, axis).normalized();
    e2 = Vector3::Cross(axis, e1);
}

// A ring of `segments` + 1 vertices (the seam twice, for the texture) around `center`.
void AddRing(engine::Mesh& mesh, Vector3 center, Vector3 e1, Vector3 e2, float radius, int segments,
             Vector3 normalLift, float v, Color color) {
    // At i = segments the position is that of i = 0 again, but u is the whole circumference and
    // not 0, so the last quad's texture does not run backwards.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 radial = e1 * std::cos(angle) + e2 * std::sin(angle);
        const float u =
            static_cast<float>(i) / static_cast<float>(segments) * 2.0f * engine::Mathf::PI * radius;
        AddVertex(mesh, center + radial * radius, (radial + normalLift).normalized(), {u * kTilesPerUnit, v},
                  color);
    }
}

// Quads between two rings made by AddRing, `upper` further along the axis.
void Stitch(engine::Mesh& mesh, std::int32_t lower, std::int32_t upper, int segments) {
    // Both rings have segments + 1 vertices, so i + 1 needs no wrap. With lower = 0, upper = 9 and
    // 8 segments the first quad is 0, 1, 10, 9.
    for (int i = 0; i < segments; ++i) {
        const std::int32_t a = lower + i, b = lower + i + 1, c = upper + i + 1, d = upper + i;
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
    }
}

// A flat disc facing `normal`, its ring drawn with Cross(e1, e2) = axis.
void AddCap(engine::Mesh& mesh, Vector3 center, Vector3 e1, Vector3 e2, float radius, int segments,
            Vector3 normal, Color color) {
    // The cap does not reuse a wall's ring, because its normals are flat while the wall's point
    // sideways.
    const std::int32_t middle = Index(mesh);
    AddVertex(mesh, center, normal, {0, 0}, color);
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 radial = e1 * std::cos(angle) + e2 * std::sin(angle);
        AddVertex(mesh, center + radial * radius, normal,
                  {radial.x * radius * kTilesPerUnit, radial.y * radius * kTilesPerUnit}, color);
    }
    // The ring runs around Cross(e1, e2), so a cap facing the other way needs its corners
    // reversed. AddCylinder's cap at `to` takes the first branch, the one at `from` the second.
    const bool facesAxis = Vector3::Dot(normal, Vector3::Cross(e1, e2)) > 0;
    for (int i = 0; i < segments; ++i) {
        // No vertex is doubled here, so the modulo closes the disc: with 8 segments, i = 7 joins
        // middle + 8 to middle + 1.
        const std::int32_t a = middle + 1 + i, b = middle + 1 + (i + 1) % segments;
        if (facesAxis) {
            mesh.triangles.insert(mesh.triangles.end(), {middle, a, b});
        } else {
            mesh.triangles.insert(mesh.triangles.end(), {middle, b, a});
        }
    }
}

// A deterministic hash of a lattice point, in [0, 1).
float Hash(int x, int y, std::uint32_t seed) {
    // Unsigned, so that overflow wraps in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, just below 1.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smooth noise over a lattice of `cell` texels, wrapping at `size`.
float Noise(int x, int y, int cell, int size, std::uint32_t seed) {
    // `size` has to be a multiple of `cell` for an even wrap: 32 over 8 makes 4 cells. At x = 30,
    // cx is 3 and its neighbour 4 % 4 = 0, the point x = 0 starts from, so the edges join.
    const int cells = size / cell;
    const int cx = x / cell, cy = y / cell;
    const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
    const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
    const auto at = [&](int i, int j) { return Hash(i % cells, j % cells, seed); };
    // Smoothstep weights, flat at both ends, hide the cell borders: 0.75 becomes about 0.84.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float bottom = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * sx;
    const float top = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * sx;
    return bottom + (top - bottom) * sy;
}

}  // namespace

// Each pair of half extents is ordered to face out: Cross(y, z) is +x, Cross(z, y) is -x. Faces
// share no vertices, which keeps the edges hard.
void AddBox(engine::Mesh& mesh, Vector3 center, Vector3 size, Color color) {
    const Vector3 h = size * 0.5f;
    const Vector3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    AddQuad(mesh, center + x, y, z, color);
    AddQuad(mesh, center - x, z, y, color);
    AddQuad(mesh, center + y, z, x, color);
    AddQuad(mesh, center - y, x, z, color);
    AddQuad(mesh, center + z, x, y, color);
    AddQuad(mesh, center - z, y, x, color);
}

void AddCylinder(engine::Mesh& mesh, Vector3 from, Vector3 to, float radius, int segments, Color color) {
    const Vector3 axis = (to - from).normalized();
    Vector3 e1, e2;
    Across(axis, e1, e2);
    const float length = (to - from).magnitude() * kTilesPerUnit;
    const std::int32_t lower = Index(mesh);
    AddRing(mesh, from, e1, e2, radius, segments, Vector3::zero, 0, color);
    const std::int32_t upper = Index(mesh);
    AddRing(mesh, to, e1, e2, radius, segments, Vector3::zero, length, color);
    Stitch(mesh, lower, upper, segments);
    AddCap(mesh, to, e1, e2, radius, segments, axis, color);
    AddCap(mesh, from, e1, e2, radius, segments, -axis, color);
}

void AddDome(engine::Mesh& mesh, Vector3 center, Vector3 radii, int segments, Color color) {
    const Vector3 e1 = Vector3::forward, e2 = Vector3::right;  // Cross(forward, right) = up
    const int rings = segments / 2;
    std::int32_t previous = -1;
    for (int r = 0; r < rings; ++r) {
        // Stops short of the pole: 8 segments give 4 rings at 0, 22.5, 45 and 67.5 degrees.
        const float latitude = 0.5f * engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float across = std::cos(latitude), up = std::sin(latitude);
        const std::int32_t ring = Index(mesh);
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 unit = (e1 * std::cos(angle) + e2 * std::sin(angle)) * across + Vector3::up * up;
            const Vector3 offset(unit.x * radii.x, unit.y * radii.y, unit.z * radii.z);
            // Dividing where the position multiplies gives an ellipsoid's true normal, so the
            // radii must not be zero.
            const Vector3 normal(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z);
            AddVertex(mesh, center + offset, normal.normalized(),
                      {static_cast<float>(i) / static_cast<float>(segments) * 4.0f, static_cast<float>(r)},
                      color);
        }
        // The first ring has none below it to join, which the initial -1 marks.
        if (previous >= 0) Stitch(mesh, previous, ring, segments);
        previous = ring;
    }
    // The pole closes the last ring.
    const std::int32_t pole = Index(mesh);
    AddVertex(mesh, center + Vector3(0, radii.y, 0), Vector3::up, {0, static_cast<float>(rings)}, color);
    for (int i = 0; i < segments; ++i)
        mesh.triangles.insert(mesh.triangles.end(), {previous + i, previous + i + 1, pole});
    AddCap(mesh, center, e1, e2, std::min(radii.x, radii.z), segments, Vector3::down, color);
}

void AddSubMesh(engine::Mesh& into, const engine::Mesh& part) {
    // An empty target takes the part as submesh 0; otherwise the current count is the next free
    // number.
    const int subMesh = into.vertices.empty() && into.triangles.empty() ? 0 : into.subMeshCount();
    const auto offset = static_cast<std::int32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
    into.uv.insert(into.uv.end(), part.uv.begin(), part.uv.end());
    into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
    std::vector<std::int32_t> triangles(part.triangles);
    // The part's indices count from 0: with 24 vertices already in `into`, index 5 becomes 29.
    for (std::int32_t& index : triangles) index += offset;
    into.SetTriangles(triangles, subMesh);
    into.RecalculateBounds();
}

void WeightTo(engine::Mesh& mesh, std::size_t firstVertex, int bone) {
    // Drops weights from firstVertex on, or fills a gap before it with bone 0; the next line gives
    // the rest to `bone`. Calls on one mesh therefore go in rising order of firstVertex, as a
    // lower one overwrites what follows.
    mesh.boneWeights.resize(firstVertex, engine::BoneWeight::Single(0));
    mesh.boneWeights.resize(mesh.vertices.size(), engine::BoneWeight::Single(bone));
}

std::shared_ptr<engine::Material> Standard(Color tint, engine::Texture2D* texture) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->set_color(tint);
    // A null texture is allowed and leaves the tint alone.
    if (texture) material->SetTexture("_MainTex", texture);
    return material;
}

engine::Texture2D* PatternTexture(const engine::GameObject& model, Pattern pattern, Color light, Color dark,
                                  std::string_view name) {
    constexpr int kSize = 32;
    std::uint32_t seed = 2166136261u;
    // Seeds from the name, so the same name and arguments give the same pixels again. The cast
    // keeps bytes above 127 from being sign-extended.
    for (char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float t = 0;
            // t is the share of `dark`: grain stays below a quarter, camouflage is one colour or
            // the other, stripes swing between both and are bent by the noise.
            switch (pattern) {
                case Pattern::Grain: t = 0.25f * Hash(x, y, seed); break;
                case Pattern::Camouflage: t = Noise(x, y, 8, kSize, seed) > 0.55f ? 1.0f : 0.0f; break;
                case Pattern::Stripes:
                    t = 0.5f +
                        0.5f * std::sin(static_cast<float>(y) * 0.8f + 3.0f * Noise(x, y, 8, kSize, seed));
                    break;
            }
            texture->SetPixel(x, y, Color::Lerp(light, dark, t));
        }
    }
    texture->set_name(std::string(name));
    // A model without an engine falls back on the current one.
    engine::Engine* owner = model.engine() ? model.engine() : engine::Engine::Current();
    // The world takes over the shared pointer; the caller gets a plain pointer and must not delete
    // it.
    return static_cast<engine::Texture2D*>(owner->world().AdoptLoose(std::move(texture)));
}

}  // namespace fox::content::meshes
