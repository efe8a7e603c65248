/*
 * Keeps a one-entry draw list for the sky and refills it before each render. Camera, material and
 * list are fetched on demand by SetUp, and OnDisable drops the camera and the list so that the
 * next pre-render fetches them anew.
 */
#include "core/battle-helpers/SkyRenderer.h"

#include "core/battle-helpers/SkyboxSettings.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/scene/Transform.h"

namespace fox::core {

bool SkyRenderer::SetUp() {
    if (_Camera && _CommandList) return true;
    _Camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (!_Camera) return false;
    // Outside play the material already on the component is used as it is.
    if (engine::Application::Current().isPlaying()) {
        auto container = ContainerHolder::Exists() ? ContainerHolder::Container() : nullptr;
        auto settings = container && container->IsRegistred<SkyboxSettings>()
                            ? container->Resolve<SkyboxSettings>()
                            : nullptr;
        if (!settings) return false;
        SkyboxMaterial = settings->SkyboxMaterial;
    }
    // Made last on a first setup, because an existing list together with a camera marks the setup
    // as finished.
    _CommandList = std::make_shared<SkyCommandList>();
    _CommandList->Name = "Skybox";
    return true;
}

void SkyRenderer::OnPreRender() {
    if (!SetUp()) return;
    _CommandList->Draws.clear();
    _CommandList->Draws.push_back({SkyboxMesh, SkyboxMaterial, _Camera->transform()->position()});
}

void SkyRenderer::OnDisable() {
    _Camera = {};
    _CommandList = nullptr;
}

}  // namespace fox::core

FOX_TYPE(fox::core::SkyRenderer)
