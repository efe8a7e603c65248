/*
 * Draws a frame through the bloom material in a single pass. InitMaterial has to run before
 * OnProcessImage, because it fetches the property ids that each draw writes to.
 */
#include "rendering/graphics/BloomModule.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/PostProcessShaders.h"

namespace fox::rendering {

void BloomModule::InitMaterial() {
    PostProcessShaders::Register();
    _BlurTexId = engine::Shader::PropertyToID("_BlurTex");
    _IntensityId = engine::Shader::PropertyToID("_Intensity");
    _ThresholdId = engine::Shader::PropertyToID("_Threshold");
}

void BloomModule::OnProcessImage(engine::RenderTexture* destination,
                                 const std::vector<engine::RenderTexture*>& sources) {
    engine::Material& m = *RenderMaterial;
    // With fewer than two sources the slot is set to null, so no blur from an earlier call stays
    // bound.
    m.SetTexture(_BlurTexId, sources.size() > 1 ? sources[1] : nullptr);
    m.SetFloat(_IntensityId, Intensity);
    m.SetFloat(_ThresholdId, Threshold);
    engine::Graphics::Blit(sources.empty() ? nullptr : sources[0], destination, &m);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::BloomModule)
