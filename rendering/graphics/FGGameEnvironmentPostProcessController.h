/*
 * Declares the camera component that ties the occlusion module to the graphics settings. It owns
 * the module and keeps the last view-projection matrix between images, while the services come
 * from the container at run time. Members are destroyed in reverse order, which is why the
 * subscription is declared after everything its handler touches.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/settings/FGSettingsService.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/graphics/QMOcclusionModule.h"
#include "runtime/ScopedSubscription.h"
#include "ui/post-process/IGraphicsFeatures.h"

namespace fox::rendering {

// The battle camera's screen-space occlusion and the view-projection matrices (this frame's and the
// last's) its shader reads; on only where the graphics level allows ambient occlusion.
class FGGameEnvironmentPostProcessController final : public engine::MonoBehaviour,
                                                     public engine::IImageEffect {
    FOX_CLASS(FGGameEnvironmentPostProcessController, "FGGameEnvironmentPostProcessController",
              engine::MonoBehaviour, engine::IImageEffect)
public:
    static constexpr const char* kBloomKeyword = "BLOOM_ENABLED";

    FGGameEnvironmentPostProcessController() = default;
    // Clones the occlusion module so that two components never share one. Services, camera, matrix
    // and subscription are not copied: the new object starts with their defaults and gets its own
    // through Awake and Start.
    FGGameEnvironmentPostProcessController(const FGGameEnvironmentPostProcessController& other)
        : MonoBehaviour(other),
          QMOcclusion(other.QMOcclusion
                          ? std::static_pointer_cast<QMOcclusionModule>(other.QMOcclusion->CloneModule())
                          : nullptr) {}
    FGGameEnvironmentPostProcessController& operator=(const FGGameEnvironmentPostProcessController&) = delete;

    // May be null: OnRenderImage then copies the picture through unchanged.
    std::shared_ptr<QMOcclusionModule> QMOcclusion = std::make_shared<QMOcclusionModule>();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void UpdateCameraMatrices();

    // The matrix of the latest UpdateCameraMatrices call that found a camera, and identity before
    // that.
    const engine::Matrix4x4& ViewProj() const { return _ViewProj; }

private:
    void ApplyGraphicsFeatures();

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<ui::IGraphicsFeatures> _GraphicsService;
    bool _Initialized = false;
    engine::Ref<engine::Camera> _Camera;
    engine::Matrix4x4 _ViewProj = engine::Matrix4x4::identity;
    rt::ScopedSubscription _LevelChanged;  // last: it ends before what its handler uses
};

}  // namespace fox::rendering
