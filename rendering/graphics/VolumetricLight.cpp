/*
 * Turns a set of cast rays into a tube mesh seen from both sides. Bake takes the traces from the
 * derived class's CastRays, then BuildMesh fills the shared vertex and triangle buffers with one
 * BuildSurface pass per side, and Bake copies them into the mesh filter. Vertices are laid out
 * ring by ring around the outline, and the triangle indices rely on that order.
 */
#include "rendering/graphics/VolumetricLight.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::rendering {

using engine::Vector3;

void VolumetricLight::Bake() {
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    // BuildSurface divides by the number of subdivisions, so a value below 1 must not reach it.
    if (filter == nullptr || BaseSettings().HeightSubdivisions < 1) return;
    _Data.LightTraces = CastRays();
    // BuildSurface takes ring numbers modulo the trace count, so an empty list has to stop here.
    if (_Data.LightTraces.empty()) return;
    BuildMesh();
    engine::Mesh mesh;
    mesh.name = gameObject()->name();
    mesh.vertices = _Vertices;
    mesh.normals = _Normals;
    mesh.colors = _Colors;
    mesh.uv = _UVs;
    mesh.SetTriangles(_Triangles, 0);
    mesh.RecalculateBounds();
    filter->sharedMesh = std::move(mesh);
    core::ConsoleLog::Log("Vertices: " + std::to_string(_Vertices.size()));
}

VolumetricLightTrace VolumetricLight::CastTrace(Vector3 start, Vector3 end, float angularFraction) const {
    const engine::Transform* own = transform();
    // The cast runs in world space and its end is brought back to local space, since the mesh is
    // built in the object's own space.
    const Vector3 s = own->TransformPoint(start);
    const Vector3 e = own->TransformPoint(end);
    VolumetricLightTrace trace;
    trace.Start = start;
    trace.RequestedMagnitude = (e - s).magnitude();
    trace.AngularFraction = angularFraction;
    engine::RaycastHit hit;
    const bool stopped = engine::Physics::Raycast(s, (e - s).normalized(), hit, trace.RequestedMagnitude,
                                                  BaseSettings().Layers);
    trace.End = own->InverseTransformPoint(stopped ? hit.point : e);
    return trace;
}

void VolumetricLight::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c, bool invert) {
    // Swapping the first and last index reverses the winding, so the face is seen from the other
    // side.
    if (invert) {
        _Triangles.insert(_Triangles.end(), {c, b, a});
    } else {
        _Triangles.insert(_Triangles.end(), {a, b, c});
    }
}

void VolumetricLight::BuildMesh() {
    _Vertices.clear();
    _Normals.clear();
    _Colors.clear();
    _UVs.clear();
    _Triangles.clear();
    BuildSurface(true);
    BuildSurface(false);
}

void VolumetricLight::BuildSurface(bool external) {
    const VolumetricLightSettings& settings = BaseSettings();
    const auto& traces = _Data.LightTraces;
    const auto n = static_cast<std::int32_t>(traces.size());
    const std::int32_t h = settings.HeightSubdivisions;
    const float sign = external ? -1.0f : 1.0f;
    // Where this surface's vertices begin: 0 for the outer surface, the outer one's vertex count
    // for the inner one.
    const auto b = static_cast<std::int32_t>(_Vertices.size());
    // Ring n repeats trace 0, so that the seam has vertices of its own.
    for (std::int32_t r = 0; r <= n; ++r) {
        const VolumetricLightTrace& trace = traces[static_cast<std::size_t>(r % n)];
        const float u = r == n ? 1.0f : RingU(trace);
        const Vector3 d = trace.Direction();
        for (std::int32_t k = 0; k <= h; ++k) {
            const Vector3 p = trace.Position(static_cast<float>(k) / static_cast<float>(h));
            // The double cross product below removes the part of radial along the ray and flips
            // the rest. For d (0, 0, 1) and radial (1, 0, 0) it gives (-1, 0, 0), towards the
            // axis, and the outer sign turns it back.
            const Vector3 radial = Vector3(p.x, p.y, 0.0f).normalized();
            // Towards the light's axis inside, away from it outside.
            const Vector3 normal =
                (Vector3::Cross(d, Vector3::Cross(d, radial).normalized())).normalized() * sign;
            // Measured against the uncut length, so a blocked ray crops the texture instead of
            // squeezing it: a ray of 10 stopped at 4 ends at V 0.6.
            const float v = 1.0f - (p - trace.Start).magnitude() / trace.RequestedMagnitude;
            // With the default settings, a vertex 0.75 from the end gets 0.75 / 1.5 = 0.5, the end
            // itself 0, and everything from 1.5 away 1.
            const float red = settings.AttenuationCurve.Evaluate(
                engine::Mathf::Clamp01((p - trace.End).magnitude() / settings.AttenuationDistance));
            _Vertices.push_back(p);
            _Normals.push_back(normal);
            _Colors.emplace_back(red, 1.0f, 1.0f, 1.0f);
            _UVs.emplace_back(u, v);
        }
    }
    for (std::int32_t r = 0; r < n; ++r) {
        // Rings are h + 1 vertices apart. With h = 6 the first quad joins vertices 0 and 1 to 7
        // and 8, as triangles (0, 1, 7) and (8, 7, 1).
        const std::int32_t a = b + r * (h + 1);
        for (std::int32_t k = 0; k < h; ++k) {
            const std::int32_t c = a + h + 1 + k;
            AddTriangle(a + k, a + k + 1, c, external);
            AddTriangle(c + 1, c, a + k + 1, external);
        }
    }
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::VolumetricLight)
