/*
 * Keeps a camera drawing into a screen-sized buffer and hands that picture to shaders under a
 * global name. Awake finds the camera and creates the buffer, after which Start and each
 * OnPreRender call RefreshRT to follow size changes. Enabling or disabling the component switches
 * the camera with it.
 */
#include "rendering/graphics/BufferGenerator.h"

#include "engine/app/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fox::rendering {

BufferGenerator::~BufferGenerator() {
    if (_RenderBuffer) _RenderBuffer->ReleaseRT();
}

int BufferGenerator::RTWidth() const {
    return engine::Screen::width();
}

int BufferGenerator::RTHeight() const {
    return engine::Screen::height();
}

void BufferGenerator::Awake() {
    _Camera = engine::Ref<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    // Asked here and not in the constructor, where virtual calls would not reach a derived class's
    // overrides.
    _RenderBuffer = std::make_unique<ui::RenderBuffer>(RequireDepth(), Format(), Downsample());
    _RenderBuffer->Name = GetType().Name() + "_" + gameObject()->scene().name();
}

void BufferGenerator::OnEnable() {
    if (engine::Camera* camera = _Camera.get()) camera->set_enabled(true);
}

void BufferGenerator::OnDisable() {
    if (engine::Camera* camera = _Camera.get()) camera->set_enabled(false);
}

bool BufferGenerator::RefreshRT(bool) {
    engine::Camera* camera = _Camera.get();
    if (!camera || !camera->enabled() || !_RenderBuffer) return false;
    if (!_RenderBuffer->RefreshRT(RTWidth(), RTHeight(), camera)) return false;
    // Reached only after the buffer reported a change, so the filter and the global texture are
    // set again just for a new target.
    if (engine::RenderTexture* target = camera->targetTexture()) target->set_filterMode(FilterMode());
    if (RefreshShaderMap()) engine::Shader::SetGlobalTexture(ShaderMapName(), camera->targetTexture());
    return true;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::BufferGenerator)
