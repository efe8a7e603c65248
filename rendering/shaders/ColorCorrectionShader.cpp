#include "rendering/shaders/ColorCorrectionShader.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// The table as floats, read once per pass rather than per pixel.
struct CorrectionLut {
    int size = 0;    // texels a side of a slice
    int slices = 0;  // slices side by side
    std::vector<std::array<float, 3>> texels;

    bool Read(const engine::Texture2D* lut) {
        if (!lut || lut->height() < 2 || lut->width() < lut->height()) return false;
        size = lut->height();
        slices = lut->width() / size;
        texels.resize(static_cast<std::size_t>(lut->width()) * static_cast<std::size_t>(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < lut->width(); ++x) {
                const engine::Color32 c = lut->GetPixel32(x, y);
                texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(lut->width()) +
                       static_cast<std::size_t>(x)] = {static_cast<float>(c.r) / 255.0f,
                                                       static_cast<float>(c.g) / 255.0f,
                                                       static_cast<float>(c.b) / 255.0f};
            }
        return true;
    }
    const std::array<float, 3>& At(int slice, int x, int y) const {
        const auto row = static_cast<std::size_t>(slices) * static_cast<std::size_t>(size);
        return texels[static_cast<std::size_t>(y) * row +
                      static_cast<std::size_t>(slice) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(x)];
    }
    void Apply(shading::Rgba& c) const {
        const float scale = static_cast<float>(std::min(size, slices) - 1);
        const float r = engine::Mathf::Clamp01(c.r) * scale, g = engine::Mathf::Clamp01(c.g) * scale,
                    b = engine::Mathf::Clamp01(c.b) * scale;
        const int r0 = static_cast<int>(r), g0 = static_cast<int>(g), b0 = static_cast<int>(b);
        const int r1 = std::min(r0 + 1, size - 1), g1 = std::min(g0 + 1, size - 1),
                  b1 = std::min(b0 + 1, slices - 1);
        const float tr = r - static_cast<float>(r0), tg = g - static_cast<float>(g0),
                    tb = b - static_cast<float>(b0);
        std::array<float, 3> out{};
        for (int k = 0; k < 3; ++k) {
            const auto k2 = static_cast<std::size_t>(k);
            const auto slice = [&](int s) {
                const float lo = At(s, r0, g0)[k2] * (1 - tr) + At(s, r1, g0)[k2] * tr;
                const float hi = At(s, r0, g1)[k2] * (1 - tr) + At(s, r1, g1)[k2] * tr;
                return lo * (1 - tg) + hi * tg;
            };
            out[k2] = slice(b0) * (1 - tb) + slice(b1) * tb;
        }
        c.r = out[0], c.g = out[1], c.b = out[2];
    }
};
}  // namespace

void ColorCorrectionShader::Register() {
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Pass);
}

void ColorCorrectionShader::Pass(const engine::Material& m, const engine::RenderTexture* source,
                                 engine::RenderTexture& destination) {
    static const int lutId = engine::Shader::PropertyToID("_LUT"),
                     aberrationId = engine::Shader::PropertyToID("_Aberration"),
                     desaturationId = engine::Shader::PropertyToID("_Desaturation"),
                     amountId = engine::Shader::PropertyToID("_VignetteAmmount"),
                     powerId = engine::Shader::PropertyToID("_VignettePower");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    // Kept between passes so that a frame allocates nothing.
    static thread_local CorrectionLut lut;
    const bool graded = lut.Read(dynamic_cast<const engine::Texture2D*>(m.GetTexture(lutId)));
    const bool aberrated = m.IsKeywordEnabled("ABERRATION_ON") && m.GetFloat(aberrationId) > 0;
    const float spread = m.GetFloat(aberrationId) * kAberrationSpread;
    const float desaturation = engine::Mathf::Clamp01(m.GetFloat(desaturationId));
    const bool vignetted = m.IsKeywordEnabled("VIGNETTE_ON");
    const float amount = m.GetFloat(amountId), power = m.GetFloat(powerId);
    shading::ForEachTexel(destination, [&](int x, int y, float u, float v) {
        shading::Rgba c = shading::NearestTexel(*source, destination, x, y, u, v);
        if (aberrated) {
            const float du = (u - 0.5f) * spread, dv = (v - 0.5f) * spread;
            c.r = shading::SampleBilinear(source, u + du, v + dv).r;
            c.b = shading::SampleBilinear(source, u - du, v - dv).b;
        }
        if (graded) lut.Apply(c);
        if (desaturation > 0) {
            const float grey = shading::Luminance(c);
            c.r += (grey - c.r) * desaturation;
            c.g += (grey - c.g) * desaturation;
            c.b += (grey - c.b) * desaturation;
        }
        if (vignetted) {
            const float du = u - 0.5f, dv = v - 0.5f;
            const float distance = std::sqrt(2.0f * (du * du + dv * dv));
            const float keep = engine::Mathf::Clamp01(1.0f - amount * std::pow(distance, power));
            c.r *= keep, c.g *= keep, c.b *= keep;
        }
        return c;
    });
}

}  // namespace fox::rendering
