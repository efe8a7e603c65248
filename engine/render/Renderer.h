#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

class Material;

// Where a renderer's ambient light comes from, numbered as the engine numbers it. Headless,
// custom-provided probes are the first spherical-harmonics set of its property block; the others
// get the flat ambient light.
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
// The shadow and reflection settings of a renderer, numbered as the engine numbers them; headless
// nothing casts, receives or reflects, so they are state.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };
enum class MotionVectorGenerationMode { Camera = 0, Object = 1, ForceNoMotion = 2 };

// Something drawn: its box in its own space and its materials. The base class draws nothing
// (visibility tests read `bounds`, colour code reads the materials); MeshRenderer and
// SkinnedMeshRenderer are what cameras draw.
class Renderer : public Component {
    FOX_CLASS(Renderer, "Engine.Renderer", Component)
public:
    Renderer() = default;
    // A copy shares the original's materials and makes its own copies when asked, like any other.
    Renderer(const Renderer& other)
        : Component(other),
          enabled_(other.enabled_),
          local_bounds_(other.local_bounds_),
          materials_(other.materials_),
          light_probe_usage_(other.light_probe_usage_),
          occlusion_when_dynamic_(other.occlusion_when_dynamic_),
          lightmap_index_(other.lightmap_index_),
          lightmap_scale_offset_(other.lightmap_scale_offset_),
          shadow_casting_mode_(other.shadow_casting_mode_),
          receive_shadows_(other.receive_shadows_),
          reflection_probe_usage_(other.reflection_probe_usage_),
          motion_vector_generation_mode_(other.motion_vector_generation_mode_),
          property_block_(other.property_block_) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }

    // The box in the object's own space; a unit cube at the origin by default.
    const Bounds& localBounds() const { return local_bounds_; }
    void set_localBounds(const Bounds& b) { local_bounds_ = b; }
    // The world-space box around what is drawn (here: the transformed local box).
    virtual Bounds bounds() const;

    // The materials as assigned, possibly shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    // This renderer's own copies: the first call replaces every shared material with a copy of it,
    // so changing them affects this renderer alone.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();

    LightProbeUsage lightProbeUsage() const { return light_probe_usage_; }
    void set_lightProbeUsage(LightProbeUsage usage) { light_probe_usage_ = usage; }
    // The baked lightmap it samples (-1: none) and where its part of that map lies (scale x, y, offset
    // x, y). Headless nothing samples them.
    int lightmapIndex() const { return lightmap_index_; }
    void set_lightmapIndex(int index) { lightmap_index_ = index; }
    Vector4 lightmapScaleOffset() const { return lightmap_scale_offset_; }
    void set_lightmapScaleOffset(const Vector4& value) { lightmap_scale_offset_ = value; }

    // As state: headless nothing is occlusion-culled.
    bool allowOcclusionWhenDynamic() const { return occlusion_when_dynamic_; }
    void set_allowOcclusionWhenDynamic(bool value) { occlusion_when_dynamic_ = value; }
    ShadowCastingMode shadowCastingMode() const { return shadow_casting_mode_; }
    void set_shadowCastingMode(ShadowCastingMode mode) { shadow_casting_mode_ = mode; }
    bool receiveShadows() const { return receive_shadows_; }
    void set_receiveShadows(bool value) { receive_shadows_ = value; }
    ReflectionProbeUsage reflectionProbeUsage() const { return reflection_probe_usage_; }
    void set_reflectionProbeUsage(ReflectionProbeUsage usage) { reflection_probe_usage_ = usage; }
    MotionVectorGenerationMode motionVectorGenerationMode() const { return motion_vector_generation_mode_; }
    void set_motionVectorGenerationMode(MotionVectorGenerationMode mode) {
        motion_vector_generation_mode_ = mode;
    }

    // The static batch this renderer was merged into (StaticBatchingUtility), kept by its root; a
    // copy is in no batch.
    bool isPartOfStaticBatch() const { return static_batch_index_ >= 0; }
    Transform* staticBatchRootTransform() const { return static_batch_root_.get(); }
    int staticBatchIndex() const { return static_batch_index_; }
    void SetStaticBatch(Transform* root, int batchIndex) {
        static_batch_root_ = Ref<Transform>(root);
        static_batch_index_ = batchIndex;
    }

    // The block is copied; an empty one clears it.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return property_block_.has_value(); }
    // The renderer's block, or an empty one.
    void GetPropertyBlock(MaterialPropertyBlock& out) const;

protected:
    // The world box around a local box under this object's transform.
    Bounds WorldBoundsOf(const Bounds& local) const;

private:
    bool enabled_ = true;
    bool own_materials_ = false;
    Bounds local_bounds_{Vector3(0, 0, 0), Vector3(1, 1, 1)};
    std::vector<std::shared_ptr<Material>> materials_;
    LightProbeUsage light_probe_usage_ = LightProbeUsage::BlendProbes;
    bool occlusion_when_dynamic_ = true;
    int lightmap_index_ = -1;
    Vector4 lightmap_scale_offset_{1, 1, 0, 0};
    ShadowCastingMode shadow_casting_mode_ = ShadowCastingMode::On;
    bool receive_shadows_ = true;
    ReflectionProbeUsage reflection_probe_usage_ = ReflectionProbeUsage::BlendProbes;
    MotionVectorGenerationMode motion_vector_generation_mode_ = MotionVectorGenerationMode::Object;
    Ref<Transform> static_batch_root_;
    int static_batch_index_ = -1;
    std::optional<MaterialPropertyBlock> property_block_;
};

}  // namespace fox::engine
