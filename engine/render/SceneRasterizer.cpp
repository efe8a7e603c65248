/*
 * Draws what a camera sees into a render target on the CPU. RasterizeScene picks one directional
 * light, then sends the enabled renderers on the camera's layers and after them its command
 * buffers through one Rasterizer, so all of them share a depth buffer. Each mesh is brought into
 * world space, projected to clip space and passed on triangle by triangle; the Rasterizer clips,
 * snaps to a subpixel grid, tests coverage and depth, and shades each pixel left over. The target
 * is not cleared here, so pixels that nothing covers keep their old colour.
 */
#include "engine/render/SceneRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

namespace {

// The ambient light of renderers without custom-provided probes.
constexpr Color kFlatAmbient{0.3f, 0.3f, 0.3f, 1.0f};

// A vertex on its way to the screen, with what the pixel step interpolates.
struct ClipVertex {
    // Homogeneous position before the division by w; clipping needs it in this form.
    Vector4 clip;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// Plain linear mixing is right for the attributes here because it happens before the division by
// w. At t = 0 the result is a, at t = 1 it is b.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {Vector4(a.clip.x + (b.clip.x - a.clip.x) * t, a.clip.y + (b.clip.y - a.clip.y) * t,
                    a.clip.z + (b.clip.z - a.clip.z) * t, a.clip.w + (b.clip.w - a.clip.w) * t),
            Vector3::LerpUnclamped(a.normal, b.normal, t),
            Vector2(a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon where d(v) >= 0, d linear in clip space.
template <class Distance>
void ClipPolygon(std::vector<ClipVertex>& polygon, std::vector<ClipVertex>& scratch, Distance d) {
    // Walks the edges a to b, keeping each inside vertex and adding a new one wherever an edge
    // crosses the plane. A triangle cut at one corner comes out with four vertices; one wholly
    // outside comes out empty, and later calls then leave it empty.
    scratch.clear();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ClipVertex& a = polygon[i];
        const ClipVertex& b = polygon[(i + 1) % n];
        const float da = d(a.clip), db = d(b.clip);
        if (da >= 0) scratch.push_back(a);
        // The crossing lies where d reaches 0: with da = 1 and db = -3, t is 1 / 4. The signs
        // differ here, so da - db cannot be 0.
        if ((da >= 0) != (db >= 0)) scratch.push_back(Mix(a, b, da / (da - db)));
    }
    // Swapping instead of copying lets both vectors keep their storage for the next plane and
    // triangle.
    polygon.swap(scratch);
}

// Texels of a texture or render target, wrapped around at the edges.
class Sampler {
public:
    // A null texture, or an object of another type, fails both casts and leaves the size at 0. The
    // sampler only borrows the texture, which must outlive it.
    explicit Sampler(const Object* texture)
        : texture2d_(dynamic_cast<const Texture2D*>(texture)),
          target_(dynamic_cast<const RenderTexture*>(texture)) {
        if (texture2d_) w_ = texture2d_->width(), h_ = texture2d_->height();
        if (target_) w_ = target_->width(), h_ = target_->height();
    }
    // Must be checked before Bilinear, which takes remainders by the width and height.
    bool empty() const { return w_ == 0 || h_ == 0; }

    Color Bilinear(Vector2 uv) const {
        // Texel centres lie at half texels, hence the 0.5. With width 4, uv.x = 0.125 gives u = 0,
        // texel 0 alone; uv.x = 0 gives u = -0.5, an even mix of texels 3 and 0 across the edge.
        const float u = uv.x * static_cast<float>(w_) - 0.5f, v = uv.y * static_cast<float>(h_) - 0.5f;
        const float fu = std::floor(u), fv = std::floor(v);
        const float tu = u - fu, tv = v - fv;
        const int x0 = Wrap(static_cast<long long>(fu), w_), y0 = Wrap(static_cast<long long>(fv), h_);
        const int x1 = (x0 + 1) % w_, y1 = (y0 + 1) % h_;
        const Color bottom = Color::LerpUnclamped(Fetch(x0, y0), Fetch(x1, y0), tu);
        const Color top = Color::LerpUnclamped(Fetch(x0, y1), Fetch(x1, y1), tu);
        return Color::LerpUnclamped(bottom, top, tv);
    }

private:
    static int Wrap(long long i, int size) {
        // The remainder keeps the sign of i, so -1 with size 4 gives -1 and has to be moved up to
        // 3.
        const long long m = i % size;
        return static_cast<int>(m < 0 ? m + size : m);
    }
    Color Fetch(int x, int y) const {
        return Color(texture2d_ ? texture2d_->GetPixel32(x, y) : target_->GetPixel32(x, y));
    }
    const Texture2D* texture2d_;
    const RenderTexture* target_;
    int w_ = 0;
    int h_ = 0;
};

// The one directional light of a pass; while on is false the other fields are not read.
struct KeyLight {
    bool on = false;
    Vector3 towards;  // unit vector from the surface to the light
    Color color;
};

// What one draw call shades with.
struct Surface {
    Color tint;
    Sampler texture;
    Color ambient;
    // Borrowed, and must outlive the draw; when null, ambient is used instead.
    const SphericalHarmonicsL2* probe;
};

// Holds the target and the light by reference, so both must outlive it. One instance serves a
// whole pass, since its depth buffer is what lets separate draws hide one another.
class Rasterizer {
public:
    Rasterizer(RenderTexture& target, const KeyLight& light)
        : target_(target), light_(light), w_(target.width()), h_(target.height()) {
        // Depth starts at 1, the far plane. Without depth bits the buffer stays empty and later
        // triangles simply paint over earlier ones.
        if (target.depth() > 0)
            depth_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 1.0f);
    }

    // Clips against near and far first and then the guard band. This has to come before Fill
    // divides by w, because a vertex behind the camera would otherwise project to a false place.
    void Triangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const Surface& surface) {
        polygon_.assign({a, b, c});
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return p.z + p.w; });  // near
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return p.w - p.z; });  // far
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return kGuardBand * p.w - p.x; });
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return kGuardBand * p.w + p.x; });
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return kGuardBand * p.w - p.y; });
        ClipPolygon(polygon_, scratch_, [](const Vector4& p) { return kGuardBand * p.w + p.y; });
        // The clipped polygon is convex, so a fan from vertex 0 covers it: five vertices give
        // (0,1,2), (0,2,3) and (0,3,4). Writing i + 1 < size avoids the unsigned wrap that size -
        // 1 would have on an empty polygon.
        for (std::size_t i = 1; i + 1 < polygon_.size(); ++i)
            Fill(polygon_[0], polygon_[i], polygon_[i + 1], surface);
    }

private:
    // Screen positions are snapped to 1/256 of a pixel, so that the coverage tests are exact integer
    // sums and two triangles sharing an edge agree on every pixel.
    static constexpr std::int64_t kSubPixel = 256;
    // Triangles are cut to this many times the view's half size around it first, which keeps the
    // snapped coordinates' products within 64 bits.
    static constexpr float kGuardBand = 64.0f;

    // Position in subpixel units, depth after the division by w, and 1/w for the perspective
    // correction.
    struct ScreenVertex {
        std::int64_t x, y;
        float z, invW;
    };

    // Maps -1..1 onto 0..width and 0..height: x = 0 on a target 100 wide is pixel 50, stored as
    // 12800. At the largest side, 16384, the guard band allows differences up to 64 * 16384 * 256,
    // about 2.7e8, whose products near 7.2e16 fit 64 bits.
    ScreenVertex ToScreen(const ClipVertex& v) const {
        const float invW = 1.0f / v.clip.w;
        const float x = (v.clip.x * invW * 0.5f + 0.5f) * static_cast<float>(w_);
        const float y = (v.clip.y * invW * 0.5f + 0.5f) * static_cast<float>(h_);
        return {static_cast<std::int64_t>(std::nearbyint(x * static_cast<float>(kSubPixel))),
                static_cast<std::int64_t>(std::nearbyint(y * static_cast<float>(kSubPixel))), v.clip.z * invW,
                invW};
    }

    // Twice the signed area of a, b and the point, positive when the point is left of a to b with
    // y up. From (0, 0) to (256, 0), the point (0, 256) gives 65536.
    static std::int64_t Edge(const ScreenVertex& a, const ScreenVertex& b, std::int64_t px, std::int64_t py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    }
    // Pixels on an edge belong to the triangle on its left or top side only, so that triangles
    // sharing an edge draw each pixel once.
    static bool OwnsEdge(const ScreenVertex& a, const ScreenVertex& b) {
        return b.y < a.y || (b.y == a.y && b.x < a.x);
    }

    void Fill(const ClipVertex& c0, const ClipVertex& c1, const ClipVertex& c2, const Surface& surface) {
        // What the clipping leaves has w > 0 unless the camera's planes are degenerate (a near plane
        // at 0, values that are not finite): such a triangle is not drawn.
        for (const ClipVertex* c : {&c0, &c1, &c2}) {
            // Written as a negation so that a w that is not a number is refused as well.
            if (!(c->clip.w > 0.0f) || !std::isfinite(c->clip.x) || !std::isfinite(c->clip.y) ||
                !std::isfinite(c->clip.z) || !std::isfinite(c->clip.w))
                return;
        }
        const ClipVertex* v[3] = {&c0, &c1, &c2};
        ScreenVertex s[3] = {ToScreen(c0), ToScreen(c1), ToScreen(c2)};
        const std::int64_t area = Edge(s[0], s[1], s[2].x, s[2].y);
        // Front faces run clockwise on the screen (y up), as the engine's winding is clockwise.
        if (area >= 0) return;
        // Turns the triangle counterclockwise, so that all three edge values are positive inside.
        // The source vertices must be swapped along, or attributes would be taken from the wrong
        // corner.
        std::swap(s[1], s[2]);
        std::swap(v[1], v[2]);
        const float total = static_cast<float>(-area);

        // Division truncates towards zero, so -300 gives -1 although the position lies in pixel
        // -2. The margin of one pixel in the bounds makes up for this.
        const auto pixel = [](std::int64_t sub) { return sub / kSubPixel; };
        const std::int64_t minX = std::min({s[0].x, s[1].x, s[2].x}),
                           maxX = std::max({s[0].x, s[1].x, s[2].x});
        const std::int64_t minY = std::min({s[0].y, s[1].y, s[2].y}),
                           maxY = std::max({s[0].y, s[1].y, s[2].y});
        // Clamping to the image keeps the depth index in range. A triangle wholly off the image
        // ends up with an empty range and draws nothing.
        const int x0 = static_cast<int>(std::max<std::int64_t>(0, pixel(minX) - 1));
        const int x1 = static_cast<int>(std::min<std::int64_t>(w_ - 1, pixel(maxX) + 1));
        const int y0 = static_cast<int>(std::max<std::int64_t>(0, pixel(minY) - 1));
        const int y1 = static_cast<int>(std::min<std::int64_t>(h_ - 1, pixel(maxY) + 1));
        const bool own[3] = {OwnsEdge(s[1], s[2]), OwnsEdge(s[2], s[0]), OwnsEdge(s[0], s[1])};

        for (int y = y0; y <= y1; ++y) {
            // Coverage is sampled at the pixel centre: row 3 is tested at 3 * 256 + 128 = 896.
            const std::int64_t py = static_cast<std::int64_t>(y) * kSubPixel + kSubPixel / 2;
            for (int x = x0; x <= x1; ++x) {
                const std::int64_t px = static_cast<std::int64_t>(x) * kSubPixel + kSubPixel / 2;
                // Each value belongs to the edge opposite vertex k, which makes it the weight of
                // that vertex; the three add up to the triangle's doubled area.
                const std::int64_t e[3] = {Edge(s[1], s[2], px, py), Edge(s[2], s[0], px, py),
                                           Edge(s[0], s[1], px, py)};
                bool inside = true;
                for (int k = 0; k < 3; ++k) inside = inside && (e[k] > 0 || (e[k] == 0 && own[k]));
                if (!inside) continue;
                const float l[3] = {static_cast<float>(e[0]) / total, static_cast<float>(e[1]) / total,
                                    static_cast<float>(e[2]) / total};
                // Depth after the division by w is linear on the screen, so the uncorrected
                // weights are the right ones here.
                const float z = l[0] * s[0].z + l[1] * s[1].z + l[2] * s[2].z;
                const std::size_t at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
                if (!depth_.empty()) {
                    // Equal depth passes, so of two coplanar surfaces the later one shows. A depth
                    // that is not a number is refused.
                    if (!(z <= depth_[at])) continue;
                    depth_[at] = z;
                }
                // Perspective-correct weights for the attributes.
                const float p[3] = {l[0] * s[0].invW, l[1] * s[1].invW, l[2] * s[2].invW};
                // Halfway on the screen between vertices with w = 1 and w = 3, p is 0.5 and 0.167,
                // so the nearer vertex gets weight 0.75 and the farther 0.25.
                const float norm = 1.0f / (p[0] + p[1] + p[2]);
                const float q[3] = {p[0] * norm, p[1] * norm, p[2] * norm};
                const Vector3 n = v[0]->normal * q[0] + v[1]->normal * q[1] + v[2]->normal * q[2];
                const Vector2 uv(v[0]->uv.x * q[0] + v[1]->uv.x * q[1] + v[2]->uv.x * q[2],
                                 v[0]->uv.y * q[0] + v[1]->uv.y * q[1] + v[2]->uv.y * q[2]);
                const Color vertex = v[0]->color * q[0] + v[1]->color * q[1] + v[2]->color * q[2];
                target_.SetPixel32(x, y, Shade(surface, n, uv, vertex));
            }
        }
    }

    // Multiplies tint, vertex colour and texture, then lights the product with either the probe or
    // the flat ambient, plus the key light. Alpha is always written as 1, so nothing blends with
    // what is behind.
    Color32 Shade(const Surface& surface, Vector3 n, Vector2 uv, const Color& vertex) const {
        // Interpolation shortens normals, and opposite ones can cancel to zero; up then stands in,
        // because a zero vector has no direction.
        n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::up;
        Color albedo = surface.tint * vertex;
        if (!surface.texture.empty()) albedo = albedo * surface.texture.Bilinear(uv);
        Color light = surface.probe ? surface.probe->Evaluate(n) : surface.ambient;
        // The clamp keeps a surface facing away from the light from being darkened below its
        // ambient light.
        if (light_.on) light = light + light_.color * std::max(0.0f, Vector3::Dot(n, light_.towards));
        return Color32(Color(albedo.r * light.r, albedo.g * light.g, albedo.b * light.b, 1.0f));
    }

    RenderTexture& target_;
    const KeyLight& light_;
    int w_;
    int h_;
    std::vector<float> depth_;
    std::vector<ClipVertex> polygon_, scratch_;
};

// Takes the first enabled directional light in the order of the objects and their components.
// Further ones are ignored, and with none found the light stays off.
KeyLight FindKeyLight(const std::vector<GameObject*>& objects) {
    KeyLight key;
    if (QualitySettings::pixelLightCount() <= 0) return key;
    for (GameObject* object : objects) {
        for (const auto& component : object->components()) {
            const auto* light = dynamic_cast<const Light*>(component.get());
            if (!light || !light->enabled() || light->type() != LightType::Directional) continue;
            key.on = true;
            // A light shines along its forward axis, so the direction back to it is the reverse.
            key.towards = -light->transform()->forward().normalized();
            key.color = light->color() * light->intensity();
            return key;
        }
    }
    return key;
}

// White leaves the other colour factors unchanged when the material has no main colour.
Color TintOf(const Material& material) {
    static const int color = Shader::PropertyToID(Material::kMainColor);
    return material.HasProperty(color) ? material.GetColor(color) : Color::white;
}

// The upper 3x3 of the inverse transpose: normals stay perpendicular under non-uniform scale.
Matrix4x4 NormalMatrix(const Matrix4x4& m) {
    // Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles
    // to the surface direction (1, -1, 0), which becomes (2, -1, 0).
    return m.inverse().transpose();
}

// A mesh's triangles at world-space places, each sub-mesh with its material.
void DrawTriangles(const Mesh& mesh, const std::vector<Vector3>& positions,
                   const std::vector<Vector3>& normals, bool mirrored,
                   const std::vector<std::shared_ptr<Material>>& materials, const SphericalHarmonicsL2* probe,
                   const Matrix4x4& viewProjection, Rasterizer& raster) {
    // Normals must be empty or have one entry per position; an empty list selects flat faces
    // further down.
    const std::size_t count = positions.size();
    if (count == 0) return;
    // Colours and texture coordinates count only when there is one per vertex; otherwise white and
    // (0, 0) take their place.
    const bool hasColors = mesh.colors.size() == count, hasUv = mesh.uv.size() == count;

    std::vector<ClipVertex> clip(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Projected once per vertex, since triangles share them.
        clip[i].clip = viewProjection * Vector4(positions[i].x, positions[i].y, positions[i].z, 1.0f);
        clip[i].normal = normals.empty() ? Vector3::up : normals[i];
        clip[i].uv = hasUv ? mesh.uv[i] : Vector2(0, 0);
        clip[i].color = hasColors ? mesh.colors[i] : Color::white;
    }

    static const int mainTex = Shader::PropertyToID("_MainTex");
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        // A sub-mesh without a material is skipped.
        if (sub >= static_cast<int>(materials.size()) || !materials[static_cast<std::size_t>(sub)]) continue;
        const Material& material = *materials[static_cast<std::size_t>(sub)];
        const Surface surface{TintOf(material), Sampler(material.GetTexture(mainTex)), kFlatAmbient, probe};
        const auto triangles = mesh.GetTriangles(sub);
        // Leftover indices that make no full triangle are ignored: seven indices draw two
        // triangles.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const auto a = static_cast<std::size_t>(triangles[t]);
            auto b = static_cast<std::size_t>(triangles[t + 1]),
                 c = static_cast<std::size_t>(triangles[t + 2]);
            // A negative index became a huge value in the cast, so this one comparison catches it
            // too.
            if (a >= count || b >= count || c >= count) continue;
            // A mirroring matrix reverses the winding. Swapping two corners restores it, so front
            // faces are not culled and the face normal below points the right way.
            if (mirrored) std::swap(b, c);
            if (normals.empty()) {
                // Without normals every face is flat.
                const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
                // Copies, because other faces using the same vertices need different normals.
                ClipVertex fa = clip[a], fb = clip[b], fc = clip[c];
                fa.normal = fb.normal = fc.normal = face;
                raster.Triangle(fa, fb, fc, surface);
            } else {
                raster.Triangle(clip[a], clip[b], clip[c], surface);
            }
        }
    }
}

// A mesh placed by a matrix: positions and normals into world space, the winding kept under a mirror.
void DrawPlacedMesh(const Mesh& mesh, const Matrix4x4& m,
                    const std::vector<std::shared_ptr<Material>>& materials,
                    const SphericalHarmonicsL2* probe, const Matrix4x4& viewProjection, Rasterizer& raster) {
    const Matrix4x4 nm = NormalMatrix(m);
    std::vector<Vector3> positions, normals;
    positions.reserve(mesh.vertices.size());
    for (const Vector3& p : mesh.vertices) positions.push_back(m.MultiplyPoint3x4(p));
    // Normals that do not match the vertices one to one are dropped, and the mesh is drawn with
    // flat faces.
    if (mesh.normals.size() == mesh.vertices.size()) {
        normals.reserve(mesh.normals.size());
        for (const Vector3& n : mesh.normals) normals.push_back(nm.MultiplyVector(n));
    }
    // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does.
    DrawTriangles(mesh, positions, normals, m.determinant() < 0.0f, materials, probe, viewProjection, raster);
}

void DrawRenderer(Renderer& renderer, const Matrix4x4& viewProjection, Rasterizer& raster) {
    // The probe pointer below points into this copy, so the block has to live until the drawing is
    // done.
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    const SphericalHarmonicsL2* probe =
        renderer.lightProbeUsage() == LightProbeUsage::CustomProvided && !block.shCoefficients().empty()
            ? &block.shCoefficients()[0]
            : nullptr;
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(&renderer)) {
        const Mesh* mesh = meshRenderer->mesh();
        if (!mesh) return;
        // Reads sharedMaterials, because materials() would give the renderer its own copies just
        // for being drawn.
        DrawPlacedMesh(*mesh, renderer.transform()->localToWorldMatrix(), renderer.sharedMaterials(), probe,
                       viewProjection, raster);
    } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        const Mesh& mesh = skinned->sharedMesh;
        std::vector<Vector3> positions, normals;
        // Skinning already yields world positions, so no matrix is applied afterwards. Without
        // matching normals a null is passed, the list stays empty and the faces are flat.
        skinned->SkinToWorld(positions, mesh.normals.size() == mesh.vertices.size() ? &normals : nullptr);
        DrawTriangles(mesh, positions, normals, false, renderer.sharedMaterials(), probe, viewProjection,
                      raster);
    }
    // Any other renderer is bounds only.
}

}  // namespace

void RasterizeScene(const Camera& camera, RenderTexture& target) {
    if (target.width() == 0 || target.height() == 0) return;
    const std::vector<GameObject*> objects = GameObject::SceneObjects(camera.engine(), false);
    const KeyLight light = FindKeyLight(objects);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Rasterizer raster(target, light);
    for (GameObject* object : objects) {
        // Bit n of the mask stands for layer n: an object on layer 5 is drawn only if the mask
        // contains 32.
        if (((camera.cullingMask() >> object->layer()) & 1) == 0) continue;
        for (const auto& component : object->components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer && renderer->enabled()) DrawRenderer(*renderer, viewProjection, raster);
        }
    }
    // The camera's command buffers after the scene, in the order of their events.
    for (const auto& [event, buffer] : camera.commandBuffers()) {
        if (!buffer) continue;
        // These draws use the flat ambient light and skip the layer test, but are still
        // depth-tested against the scene. The list holds one material, so only sub-mesh 0 is
        // drawn.
        for (const CommandBuffer::DrawMeshCommand& draw : buffer->draws())
            if (draw.mesh)
                DrawPlacedMesh(*draw.mesh, draw.matrix, {draw.material}, nullptr, viewProjection, raster);
    }
}

}  // namespace fox::engine
