/*
 * Runs the occlusion effect on the camera's picture and gives its shader the current and previous
 * view-projection matrices. Awake resolves the services and follows the graphics level, which sets
 * the global bloom keyword and turns this component on or off. Start finds the camera, and each
 * rendered image then updates the matrices before the effect draws. _ViewProj carries the matrix
 * over from one image to the next.
 */
#include "rendering/graphics/FGGameEnvironmentPostProcessController.h"

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/math/Vector2.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::rendering {

namespace {

template <class T>
std::shared_ptr<T> ResolveForEnvironment() {
    if (!core::ContainerHolder::Exists()) return nullptr;
    auto container = core::ContainerHolder::Container();
    // Gives null both without a container and for an unregistered type, so callers have to check
    // the result.
    return container && container->IsRegistred<T>() ? container->Resolve<T>() : nullptr;
}

}  // namespace

void FGGameEnvironmentPostProcessController::Awake() {
    if (!engine::Application::Current().isPlaying()) return;
    _SettingsService = ResolveForEnvironment<core::FGSettingsService>();
    _GraphicsService = ResolveForEnvironment<ui::IGraphicsFeatures>();
    if (!_SettingsService) return;
    _LevelChanged =
        _SettingsService->GetValue<std::int32_t>("GraphicsLevel")->Changed().Subscribe([this](std::int32_t) {
            ApplyGraphicsFeatures();
        });
    // Applies the level already stored; the subscription above handles later changes.
    ApplyGraphicsFeatures();
}

void FGGameEnvironmentPostProcessController::ApplyGraphicsFeatures() {
    // Without the service, the keyword and the enabled state stay as they are.
    if (!_GraphicsService) return;
    if (_GraphicsService->BloomSupported())
        engine::Shader::EnableKeyword(kBloomKeyword);
    else
        engine::Shader::DisableKeyword(kBloomKeyword);
    set_enabled(_GraphicsService->AmbientOcclusionSupported());
}

void FGGameEnvironmentPostProcessController::Start() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    _Camera = engine::Ref<engine::Camera>(camera);
    // The flag is added to the modes already set, so depth requests made elsewhere on this camera
    // survive.
    if (camera) camera->set_depthTextureMode(camera->depthTextureMode() | engine::DepthTextureDepth);
    _Initialized = true;
}

void FGGameEnvironmentPostProcessController::UpdateCameraMatrices() {
    engine::Camera* camera = _Camera.get();
    if (!camera) return;
    const engine::Matrix4x4 view = camera->worldToCameraMatrix();
    const engine::Matrix4x4 projection =
        engine::GL::GetGPUProjectionMatrix(camera->projectionMatrix(), false);
    // The view matrix stands on the right so that it acts first: world to camera, then camera to
    // clip space.
    const engine::Matrix4x4 current = projection * view;
    const engine::Transform* t = camera->transform();
    // _ViewProj still holds the previous image's matrix here. A point straight ahead of an unmoved
    // camera lands at the centre, x = y = 0, so its distance from there measures the turn or
    // shift; (0.03, 0.04) gives 0.05.
    const engine::Vector3 ahead = _ViewProj.MultiplyPoint(t->position() + t->forward());
    engine::Shader::SetGlobalMatrix("_ViewProjInv", current.inverse());
    engine::Shader::SetGlobalMatrix("_ViewProj", current);
    engine::Shader::SetGlobalMatrix("_ViewProjInvPrev", _ViewProj.inverse());
    engine::Shader::SetGlobalMatrix("_ViewProjPrev", _ViewProj);
    engine::Shader::SetGlobalFloat("_CameraMoveFactor", engine::Vector2(ahead.x, ahead.y).magnitude());
    // Must stay last: stored any earlier, the previous-frame values above would equal the current
    // ones.
    _ViewProj = current;
}

void FGGameEnvironmentPostProcessController::OnRenderImage(engine::RenderTexture* source,
                                                           engine::RenderTexture* destination) {
    if (engine::Application::Current().isPlaying()) UpdateCameraMatrices();
    if (QMOcclusion)
        QMOcclusion->ProcessImage(destination, {source});
    else
        engine::Graphics::Blit(source, destination);
}

void FGGameEnvironmentPostProcessController::OnDestroy() {
    if (QMOcclusion) QMOcclusion->CleanUp();
    // The handler captures this, so the subscription has to end with the component.
    _LevelChanged.Reset();
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::FGGameEnvironmentPostProcessController)
