/*
 * Fades a halo mesh in and out and records its draw into a camera command buffer. The coroutine
 * started by OnEnable writes the target intensity, Update moves the current one towards it, and
 * SetHaloIntensity passes the result to the material and decides whether the mesh is wanted.
 * OnPreRender makes the material and the buffer on first need, then records the draw again.
 * IsHaloVisible reports false until both are made, so a fade-in cannot begin before the first
 * successful OnPreRender.
 */
#include "rendering/graphics/HaloRenderer.h"

#include <cmath>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/scene-settings/RegisteredSceneSettings.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::rendering {

namespace {

template <class T>
std::shared_ptr<T> ResolveForHalo() {
    if (!core::ContainerHolder::Exists()) return nullptr;
    auto container = core::ContainerHolder::Container();
    return container && container->IsRegistred<T>() ? container->Resolve<T>() : nullptr;
}

bool IsHaloPlaying() {
    return engine::Application::Current().isPlaying();
}

}  // namespace

void HaloRenderer::Awake() {
    _SettingsService = ResolveForHalo<core::FGSettingsService>();
    if (!_SettingsService) return;
    auto level = _SettingsService->GetValue<std::int32_t>("GraphicsLevel");
    _LevelChanged = level->Changed().Subscribe([this](std::int32_t value) { OnGraphicsLevel(value); });
    OnGraphicsLevel(level->Value());
}

// Level 1 gives no halo, level 2 does. Awake calls this once by hand because the subscription
// reports later changes.
void HaloRenderer::OnGraphicsLevel(std::int32_t level) {
    _HaloSupported = level > 1;
    SetHaloIntensity(0);
}

void HaloRenderer::OnEnable() {
    SetHaloIntensity(0);
    // One watcher a time, however often the halo is switched on.
    if (_Visibility) StopCoroutine(_Visibility);
    _Visibility = StartCoroutine(WatchVisibility());
}

engine::Coroutine HaloRenderer::WatchVisibility() {
    for (;;) {
        _TargetHaloIntensity = IsHaloVisible() ? 1.0f : 0.0f;
        co_await nullptr;
    }
}

void HaloRenderer::Update() {
    if (!IsHaloPlaying()) {
        SetHaloIntensity(1);
        return;
    }
    if (!_HaloSupported || (_TargetHaloIntensity == _CurrentHaloIntensity && !_ForceUpdateHalo)) return;
    // With a damping of 5 and a frame of 0.02 s the step is a tenth of the gap: from 0 towards 1
    // it gives 0.1, then 0.19. Unscaled time keeps the fade running while the game's time scale is
    // 0.
    _CurrentHaloIntensity = engine::Mathf::Lerp(_CurrentHaloIntensity, _TargetHaloIntensity,
                                                engine::Time::unscaledDeltaTime() * IntensityDamping);
    // The interpolation only nears its target. Without this snap a fade-out would stay slightly
    // above 0 and the mesh would still be requested.
    if (std::fabs(_CurrentHaloIntensity - _TargetHaloIntensity) < 0.001f)
        _CurrentHaloIntensity = _TargetHaloIntensity;
    SetHaloIntensity(_CurrentHaloIntensity);
}

void HaloRenderer::SetHaloIntensity(float intensity) {
    // Before the material is made, the call leaves the mesh request as it was too.
    if (!_HaloMaterial) return;
    static const int exposure = engine::Shader::PropertyToID(ExposureIntensityProperty);
    _HaloMaterial->SetFloat(exposure, intensity);
    _RenderMeshRequested = intensity > 0;
}

void HaloRenderer::InitHaloMaterial(bool force) {
    if (_MaterialInitialized && !force) return;
    if (IsHaloPlaying()) {
        const auto settings = ResolveForHalo<core::HaloSettings>();
        if (!settings || !settings->HaloMaterial) return;
        HaloMaterial = settings->HaloMaterial;
        HorizontalOffset = settings->HorizontalOffset;
        VerticalOffset = settings->VerticalOffset;
        // A private copy, so that writing the exposure leaves the scene settings' material
        // untouched.
        _HaloMaterial = std::make_shared<engine::Material>(*settings->HaloMaterial);
    } else {
        _HaloMaterial = HaloMaterial;
    }
    _HaloRotation = engine::Quaternion::Euler(-VerticalOffset, HorizontalOffset, 0);
    // The sight line is pitched further than the mesh: a VerticalOffset of 30 and a raycast offset
    // of 5 draw at -30 degrees but test at -35.
    _HaloSourceDirection =
        engine::Quaternion::Euler(-VerticalRaycastOffset - VerticalOffset, HorizontalOffset, 0) *
        engine::Vector3::forward;
    _MaterialInitialized = true;
    _ForceUpdateHalo = true;
}

void HaloRenderer::InitHaloCamera() {
    if (_CameraInitialized) return;
    _Camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (!_Camera) return;
    _CommandBuffer = std::make_shared<engine::CommandBuffer>();
    _CommandBuffer->name = CommandBufferName;
    // The buffer is attached once; later frames refill the same object.
    _Camera->AddCommandBuffer(engine::CameraEvent::BeforeHaloAndLensFlares, _CommandBuffer);
    _CameraInitialized = true;
}

bool HaloRenderer::IsHaloVisible() const {
    if (!IsHaloPlaying() || !_CameraInitialized || !_MaterialInitialized || !_Camera) return false;
    const float angle = engine::Vector3::Angle(_HaloSourceDirection, _Camera->transform()->forward());
    // A field of view of 60 and an aspect of 1.5 allow 45 degrees off the camera's forward, the
    // same limit in every direction.
    if (angle > _Camera->fieldOfView() * _Camera->aspect() * 0.5f) return false;
    return !engine::Physics::Raycast(transform()->position(), _HaloSourceDirection, MaxRaycastDistance,
                                     BlockingMask, engine::QueryTriggerInteraction::Ignore);
}

void HaloRenderer::OnPreRender() {
    if (!_HaloSupported) return;
    InitHaloMaterial(false);
    InitHaloCamera();
    if (!_MaterialInitialized || !_CameraInitialized) return;
    // The buffer keeps its commands between frames, so draws would pile up without this.
    _CommandBuffer->Clear();
    if (_RenderMeshRequested && HaloMesh)
        _CommandBuffer->DrawMesh(
            HaloMesh, engine::Matrix4x4::TRS(transform()->position(), _HaloRotation, engine::Vector3::one),
            _HaloMaterial);
}

void HaloRenderer::OnDisable() {
    SetHaloIntensity(1);
}

void HaloRenderer::OnDestroy() {
    _LevelChanged.Reset();
    // A halo that is gone draws nothing more.
    if (_Camera && _CommandBuffer)
        _Camera->RemoveCommandBuffer(engine::CameraEvent::BeforeHaloAndLensFlares, _CommandBuffer.get());
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::HaloRenderer)
