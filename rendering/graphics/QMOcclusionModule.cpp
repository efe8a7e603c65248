/*
 * Computes occlusion into a small temporary texture, with the previous frame's result as an input,
 * then applies it to the source. The new texture becomes the history for the next call, so one
 * temporary stays held between frames until CleanUp. InitMaterial uploads the blur kernel and the
 * hemisphere matrices that do not change per frame.
 */
#include "rendering/graphics/QMOcclusionModule.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "rendering/baking/SSAODistributionConfig.h"
#include "rendering/shaders/PostProcessShaders.h"

namespace fox::rendering {

void QMOcclusionModule::InitMaterial() {
    PostProcessShaders::Register();
    // The stored radius starts at 0, so the first call generates the kernel and later ones reuse
    // it.
    if (_CurrentBlurKernelRadius != BlurRadius) {
        _CurrentBlurKernel = BlurModule::GenerateKernel(BlurRadius);
        _CurrentBlurKernelRadius = BlurRadius;
    }
    engine::Material& m = *RenderMaterial;
    m.SetInt("_BlurIterations", _CurrentBlurKernel.Iterations);
    m.SetFloatArray("_BlurWeights", _CurrentBlurKernel.Weights);
    m.SetFloatArray("_BlurOffsets", _CurrentBlurKernel.Offsets);
    // The hemisphere values are shader globals, not properties of this material; without a
    // configuration an empty array is sent.
    engine::Shader::SetGlobalInt("_SSAOHemisphereCount", kHemisphereCount);
    const SSAODistributionConfig* kernel = SSAODistributionConfig::Instance();
    engine::Shader::SetGlobalMatrixArray("_SSAOHemisphere",
                                         kernel ? kernel->MatricesArray() : std::vector<engine::Matrix4x4>());
}

void QMOcclusionModule::OnProcessImage(engine::RenderTexture* destination,
                                       const std::vector<engine::RenderTexture*>& sources) {
    engine::RenderTexture* source = sources.empty() ? nullptr : sources[0];
    const int frame = engine::Time::frameCount();
    engine::Material& m = *RenderMaterial;
    m.SetFloat("_OcclusionIntensity", Intensity);
    m.SetFloat("_OcclusionRadiusNear", RadiusNear);
    m.SetFloat("_OcclusionRadiusFar", RadiusFar);
    // The channel cycles through 0 to 2 and the blur pass through 0 and 1, so the pair repeats
    // every six frames: frame 7 gives 1 and 1, frame 8 gives 2 and 0.
    m.SetInt("_OcclusionChannelIndex", frame % 3);
    m.SetInt("_BlurPass", frame % 2);
    const int width = source ? static_cast<int>(static_cast<float>(source->width()) * BaseDownsample) : 0;
    const int height = source ? static_cast<int>(static_cast<float>(source->height()) * BaseDownsample) : 0;
    engine::RenderTexture* occlusion =
        engine::RenderTexture::GetTemporary(width, height, 0, engine::RenderTextureFormat::ARGB32);
    // Null on the first frame and after CleanUp.
    m.SetTexture("_OcclusionTexPrev", _OcclusionTexPrev);
    engine::Graphics::Blit(source, occlusion, &m, 0);
    m.SetTexture("_OcclusionTex", occlusion);
    engine::Graphics::Blit(source, destination, &m, 1);
    // The old history is an input of pass 0, so it goes back only after the draws.
    if (_OcclusionTexPrev) engine::RenderTexture::ReleaseTemporary(_OcclusionTexPrev);
    _OcclusionTexPrev = occlusion;
}

void QMOcclusionModule::CleanUp() {
    if (!_OcclusionTexPrev) return;
    engine::RenderTexture::ReleaseTemporary(_OcclusionTexPrev);
    // Clearing the pointer keeps a second CleanUp or the next frame from releasing the texture
    // again.
    _OcclusionTexPrev = nullptr;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::QMOcclusionModule)
