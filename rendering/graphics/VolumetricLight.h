#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/graphics/VolumetricLightSettings.h"
#include "rendering/graphics/VolumetricLightTrace.h"

namespace fox::rendering {

// A light shaft baked into its object's mesh filter: a tube whose outline follows rays cast from the
// light along local z, stopped by the settings' layers, drawn from inside and outside. Vertex red is
// the fade towards a ray's end, U the place around the outline, V 1 at the light and 0 where the ray
// would have ended.
class VolumetricLight : public engine::MonoBehaviour {
    FOX_CLASS(VolumetricLight, "Tools.Rendering.VolumetricLights.VolumetricLight", engine::MonoBehaviour)
public:
    bool _BakeButton = false;

    // Casts the rays and puts the mesh in the object's mesh filter, logging "Vertices: <count>"; an
    // object without a mesh filter, a shaft of no rays or of no segments along them, is left as it is.
    virtual void Bake();
    void OnBakeButtonClick() { Bake(); }

    const VolumetricLightData& Data() const { return _Data; }

protected:
    virtual const VolumetricLightSettings& BaseSettings() const = 0;
    // The traces in outline order.
    virtual std::vector<VolumetricLightTrace> CastRays() = 0;
    // The texture U of a trace's ring (the seam ring takes 1).
    virtual float RingU(const VolumetricLightTrace& trace) const = 0;

    // From local start to local end, stopped by the first hit of the settings' layers.
    VolumetricLightTrace CastTrace(engine::Vector3 start, engine::Vector3 end, float angularFraction) const;
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c, bool invert);

    std::vector<engine::Vector3> _Vertices;
    std::vector<engine::Vector3> _Normals;
    std::vector<engine::Color> _Colors;
    std::vector<engine::Vector2> _UVs;
    std::vector<std::int32_t> _Triangles;

private:
    void BuildMesh();
    void BuildSurface(bool external);

    VolumetricLightData _Data;
};

}  // namespace fox::rendering
