/*
 * Builds bloom from a chain of temporary textures in four shader passes: 0 fills the base picture,
 * 1 shrinks it step by step, 2 grows the smallest back to base size and 3 combines that with the
 * source into the destination. InitMaterial must run first, as it looks up the property ids used
 * here.
 */
#include "rendering/graphics/QMBloomModule.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/PostProcessShaders.h"

namespace fox::rendering {

void QMBloomModule::InitMaterial() {
    PostProcessShaders::Register();
    _BloomIntensityId = engine::Shader::PropertyToID("_BloomIntensity");
    _SampleScaleId = engine::Shader::PropertyToID("_SampleScale");
    _BlurTexId = engine::Shader::PropertyToID("_BlurTex");
    // With two steps the names are _BlurTex0 and _BlurTex1.
    for (int i = 0; i < DonwsampleStepCount; ++i)
        _BlurTexStepIds[static_cast<std::size_t>(i)] =
            engine::Shader::PropertyToID("_BlurTex" + std::to_string(i));
}

void QMBloomModule::OnProcessImage(engine::RenderTexture* destination,
                                   const std::vector<engine::RenderTexture*>& sources) {
    engine::RenderTexture* source = sources.empty() ? nullptr : sources[0];
    // A 1920x1080 source gives a base of 480x270, steps of 240x135 and 120x67 (67.5 is cut), then
    // 480x270 again.
    const int baseWidth = source ? static_cast<int>(static_cast<float>(source->width()) * BaseDownsample) : 0;
    const int baseHeight =
        source ? static_cast<int>(static_cast<float>(source->height()) * BaseDownsample) : 0;
    engine::Material& m = *RenderMaterial;
    m.SetFloat(_BloomIntensityId, Intensity);
    const auto take = [](int w, int h) {
        return engine::RenderTexture::GetTemporary(w, h, 0, engine::RenderTextureFormat::ARGB32);
    };
    // One slot for the base, one per step and one for the grown picture. They are released
    // together at the end because the material refers to several of them in later passes.
    std::array<engine::RenderTexture*, DonwsampleStepCount + 2> taken{};
    engine::RenderTexture* previous = taken[0] = take(baseWidth, baseHeight);
    engine::Graphics::Blit(source, previous, &m, 0);
    for (int i = 0; i < DonwsampleStepCount; ++i) {
        const auto step = static_cast<std::size_t>(i);
        m.SetFloat(_SampleScaleId, Radius * BlurDownsampleScales[step]);
        engine::RenderTexture* next = taken[step + 1] =
            take(static_cast<int>(static_cast<float>(baseWidth) * BlurDownsamples[step]),
                 static_cast<int>(static_cast<float>(baseHeight) * BlurDownsamples[step]));
        engine::Graphics::Blit(previous, next, &m, 1);
        m.SetTexture(_BlurTexStepIds[step], next);
        previous = next;
    }
    // The loop left a scale that depends on Radius; growing back uses a plain 1.
    m.SetFloat(_SampleScaleId, 1);
    engine::RenderTexture* up = taken[DonwsampleStepCount + 1] = take(baseWidth, baseHeight);
    engine::Graphics::Blit(previous, up, &m, 2);
    m.SetTexture(_BlurTexId, up);
    engine::Graphics::Blit(source, destination, &m, 3);
    for (engine::RenderTexture* t : taken) engine::RenderTexture::ReleaseTemporary(t);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::QMBloomModule)
