#pragma once

#include <cstdint>
#include <memory>

#include "core/settings/FGSettingsService.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/ScopedSubscription.h"

namespace fox::rendering {

// Draws the map's sun halo around its camera: faded in while the sun's direction is in view and no
// geometry of `BlockingMask` stands in the way, faded out otherwise. The sun's direction and material
// come from the scene's `HaloSettings`; without them nothing is drawn and the set-up is tried again
// before the next render. Only graphics levels 2 and 3 show it.
class HaloRenderer final : public engine::MonoBehaviour {
    FOX_CLASS(HaloRenderer, "QM.Rendering.HaloRenderer", engine::MonoBehaviour)
public:
    static constexpr const char* CommandBufferName = "Halo";
    static constexpr const char* ExposureIntensityProperty = "_ExposureIntensity";
    static constexpr float MaxRaycastDistance = 1000;

    HaloRenderer() = default;
    // A copy sets itself up again on its own camera.
    HaloRenderer(const HaloRenderer& other)
        : MonoBehaviour(other),
          HaloMesh(other.HaloMesh),
          HaloMaterial(other.HaloMaterial),
          IntensityDamping(other.IntensityDamping),
          VerticalRaycastOffset(other.VerticalRaycastOffset),
          BlockingMask(other.BlockingMask),
          HorizontalOffset(other.HorizontalOffset),
          VerticalOffset(other.VerticalOffset) {}

    std::shared_ptr<const engine::Mesh> HaloMesh;
    // Drawn outside play only; in play the scene's settings give the material.
    std::shared_ptr<engine::Material> HaloMaterial;
    float IntensityDamping = 5;
    // Degrees the sight line to the sun is raised above the halo's centre.
    float VerticalRaycastOffset = 5;
    std::int32_t BlockingMask = 0;
    float HorizontalOffset = 0;
    float VerticalOffset = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Before the camera renders (headless: each late frame, before the end-of-frame render).
    void OnPreRender();
    void LateUpdate() override { OnPreRender(); }
    void OnDisable() override;
    void OnDestroy() override;

    bool IsHaloVisible() const;
    float CurrentIntensity() const { return _CurrentHaloIntensity; }
    float TargetIntensity() const { return _TargetHaloIntensity; }
    bool HaloSupported() const { return _HaloSupported; }
    bool RenderMeshRequested() const { return _RenderMeshRequested; }
    const std::shared_ptr<engine::CommandBuffer>& HaloCommandBuffer() const { return _CommandBuffer; }
    const std::shared_ptr<engine::Material>& DrawnMaterial() const { return _HaloMaterial; }
    engine::Vector3 HaloSourceDirection() const { return _HaloSourceDirection; }

private:
    void OnGraphicsLevel(std::int32_t level);
    void SetHaloIntensity(float intensity);
    void InitHaloMaterial(bool force);
    void InitHaloCamera();
    engine::Coroutine WatchVisibility();

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    bool _CameraInitialized = false;
    bool _MaterialInitialized = false;
    engine::Ref<engine::Camera> _Camera;
    std::shared_ptr<engine::CommandBuffer> _CommandBuffer;
    std::shared_ptr<engine::Material> _HaloMaterial;
    engine::Quaternion _HaloRotation = engine::Quaternion::identity;
    engine::Vector3 _HaloSourceDirection{0, 0, 1};
    float _TargetHaloIntensity = 0;
    float _CurrentHaloIntensity = 0;
    bool _RenderMeshRequested = false;
    bool _HaloSupported = false;
    bool _ForceUpdateHalo = false;
    engine::CoroutineHandle _Visibility;
    rt::ScopedSubscription _LevelChanged;  // last: it ends before what its handler uses
};

}  // namespace fox::rendering
