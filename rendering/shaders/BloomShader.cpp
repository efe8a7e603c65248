/*
 * Adds the bright part of a blurred copy to the frame, texel by texel, as an image pass that
 * Register installs under the shader's name.
 */
#include "rendering/shaders/BloomShader.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

void BloomShader::Register() {
    // A pass already registered under this name is kept, so calling this again is harmless.
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Pass);
}

void BloomShader::Pass(const engine::Material& m, const engine::RenderTexture* source,
                       engine::RenderTexture& destination) {
    static const int blurTexId = engine::Shader::PropertyToID("_BlurTex"),
                     intensityId = engine::Shader::PropertyToID("_Intensity"),
                     thresholdId = engine::Shader::PropertyToID("_Threshold");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    // A missing blur texture, or one that is no RenderTexture, gives null here and the frame is
    // copied without glow.
    const auto* blurred = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(blurTexId));
    const float intensity = m.GetFloat(intensityId), threshold = m.GetFloat(thresholdId);
    shading::ForEachTexel(destination, [&](int x, int y, float u, float v) {
        shading::Rgba c = shading::NearestTexel(*source, destination, x, y, u, v);
        if (blurred) {
            const shading::Rgba glow = shading::SampleBilinear(blurred, u, v);
            // With glow 0.9, threshold 0.6 and intensity 0.5 this adds 0.15. The max keeps glow
            // below the threshold from subtracting light; alpha stays the source's.
            c.r += std::max(glow.r - threshold, 0.0f) * intensity;
            c.g += std::max(glow.g - threshold, 0.0f) * intensity;
            c.b += std::max(glow.b - threshold, 0.0f) * intensity;
        }
        return c;
    });
}

}  // namespace fox::rendering
