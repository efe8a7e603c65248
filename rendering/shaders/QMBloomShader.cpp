#include "rendering/shaders/QMBloomShader.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
bool BloomSourceEmpty(const engine::RenderTexture* source, engine::RenderTexture& destination) {
    if (source && source->width() > 0 && source->height() > 0) return false;
    destination.Clear(engine::Color());
    return true;
}
}  // namespace

void QMBloomShader::Register() {
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Prefilter);
    engine::Graphics::SetImagePass(kShaderName, 1, &Downsample);
    engine::Graphics::SetImagePass(kShaderName, 2, &Upsample);
    engine::Graphics::SetImagePass(kShaderName, 3, &Composite);
}

void QMBloomShader::Prefilter(const engine::Material&, const engine::RenderTexture* source,
                              engine::RenderTexture& destination) {
    if (BloomSourceEmpty(source, destination)) return;
    const int sw = source->width(), sh = source->height(), dw = destination.width(),
              dh = destination.height();
    const engine::Color32* in = source->pixels().data();
    shading::ForEachTexel(destination, [&](int x, int y, float, float) {
        // The source texels under this one (at least one).
        const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * sw / dw);
        const int x1 = std::max(static_cast<int>(static_cast<std::int64_t>(x + 1) * sw / dw), x0 + 1);
        const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * sh / dh);
        const int y1 = std::max(static_cast<int>(static_cast<std::int64_t>(y + 1) * sh / dh), y0 + 1);
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int sy = y0; sy < std::min(y1, sh); ++sy) {
            const engine::Color32* row = in + static_cast<std::ptrdiff_t>(sy) * sw;
            for (int sx = x0; sx < std::min(x1, sw); ++sx) {
                sum[0] += row[sx].r, sum[1] += row[sx].g, sum[2] += row[sx].b, sum[3] += row[sx].a;
            }
        }
        const float n = 255.0f * static_cast<float>((std::min(y1, sh) - y0) * (std::min(x1, sw) - x0));
        const shading::Rgba mean{static_cast<float>(sum[0]) / n, static_cast<float>(sum[1]) / n,
                                 static_cast<float>(sum[2]) / n, static_cast<float>(sum[3]) / n};
        return shading::Rgba{mean.r * mean.r, mean.g * mean.g, mean.b * mean.b, mean.a};
    });
}

void QMBloomShader::Downsample(const engine::Material& m, const engine::RenderTexture* source,
                               engine::RenderTexture& destination) {
    static const int scaleId = engine::Shader::PropertyToID("_SampleScale");
    if (BloomSourceEmpty(source, destination)) return;
    const float spread = std::max(m.GetFloat(scaleId), 0.0f);
    const float du = 0.5f * spread / static_cast<float>(source->width());
    const float dv = 0.5f * spread / static_cast<float>(source->height());
    shading::ForEachTexel(destination, [&](int, int, float u, float v) {
        return (shading::SampleBilinear(source, u - du, v - dv) +
                shading::SampleBilinear(source, u + du, v - dv) +
                shading::SampleBilinear(source, u - du, v + dv) +
                shading::SampleBilinear(source, u + du, v + dv)) *
               0.25f;
    });
}

void QMBloomShader::Upsample(const engine::Material& m, const engine::RenderTexture* source,
                             engine::RenderTexture& destination) {
    static const int blurTex0Id = engine::Shader::PropertyToID("_BlurTex0");
    if (BloomSourceEmpty(source, destination)) return;
    const auto* finer = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(blurTex0Id));
    shading::ForEachTexel(destination, [&](int, int, float u, float v) {
        const shading::Rgba coarse = shading::SampleBilinear(source, u, v);
        return finer ? (coarse + shading::SampleBilinear(finer, u, v)) * 0.5f : coarse;
    });
}

void QMBloomShader::Composite(const engine::Material& m, const engine::RenderTexture* source,
                              engine::RenderTexture& destination) {
    static const int blurTexId = engine::Shader::PropertyToID("_BlurTex"),
                     intensityId = engine::Shader::PropertyToID("_BloomIntensity");
    if (BloomSourceEmpty(source, destination)) return;
    const auto* bloom = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(blurTexId));
    const float intensity = m.GetFloat(intensityId);
    shading::ForEachTexel(destination, [&](int x, int y, float u, float v) {
        shading::Rgba c = shading::NearestTexel(*source, destination, x, y, u, v);
        if (bloom && intensity != 0) {
            const shading::Rgba glow = shading::SampleBilinear(bloom, u, v);
            c.r += glow.r * intensity, c.g += glow.g * intensity, c.b += glow.b * intensity;
        }
        return c;
    });
}

}  // namespace fox::rendering
