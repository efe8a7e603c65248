#include "rendering/shaders/GaussianBlurShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace fox::rendering {

namespace {
using BlurSum = std::array<float, 4>;

// Texel `i` of a row or column, clamped to its ends.
const engine::Color32& BlurTexel(const engine::Color32* line, int stride, int count, int i) {
    return line[static_cast<std::ptrdiff_t>(std::clamp(i, 0, count - 1)) * stride];
}

void AddBlurTap(BlurSum& sum, const engine::Color32* line, int stride, int count, float at, float weight) {
    const float floor = std::floor(at);
    const float frac = at - floor;
    const int i = static_cast<int>(floor);
    const engine::Color32& a = BlurTexel(line, stride, count, i);
    const engine::Color32& b = BlurTexel(line, stride, count, i + 1);
    const float wa = weight * (1.0f - frac), wb = weight * frac;
    sum[0] += wa * static_cast<float>(a.r) + wb * static_cast<float>(b.r);
    sum[1] += wa * static_cast<float>(a.g) + wb * static_cast<float>(b.g);
    sum[2] += wa * static_cast<float>(a.b) + wb * static_cast<float>(b.b);
    sum[3] += wa * static_cast<float>(a.a) + wb * static_cast<float>(b.a);
}

std::uint8_t BlurChannel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

void GaussianBlurShader::Register() {
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    for (int axis = 0; axis < 2; ++axis) {
        engine::Graphics::SetImagePass(
            kShaderName, axis,
            [axis](const engine::Material& m, const engine::RenderTexture* source,
                   engine::RenderTexture& destination) { Pass(m, source, destination, axis); });
    }
}

void GaussianBlurShader::Pass(const engine::Material& material, const engine::RenderTexture* source,
                              engine::RenderTexture& destination, int axis) {
    static const int iterationsId = engine::Shader::PropertyToID("_Iterations"),
                     weightId = engine::Shader::PropertyToID("_Weight"),
                     offsetId = engine::Shader::PropertyToID("_Offset");
    if (!source || source->width() == 0 || source->height() == 0) {
        destination.Clear(engine::Color());
        return;
    }
    const std::vector<float>& weights = material.GetFloatArray(weightId);
    const std::vector<float>& offsets = material.GetFloatArray(offsetId);
    const int taps = std::clamp(material.GetInt(iterationsId), 0,
                                static_cast<int>(std::min(weights.size(), offsets.size())));
    const int sw = source->width(), sh = source->height(), dw = destination.width(),
              dh = destination.height();
    const engine::Color32* in = source->pixels().data();
    engine::Color32* out = destination.data();
    const bool alongX = axis == 0;
    const int count = alongX ? sw : sh;
    const int stride = alongX ? 1 : sw;
    for (int y = 0; y < dh; ++y) {
        // The destination texel's centre in source texels, so a pass between sizes still lines up.
        const float sy =
            (static_cast<float>(y) + 0.5f) * static_cast<float>(sh) / static_cast<float>(dh) - 0.5f;
        for (int x = 0; x < dw; ++x) {
            const float sx =
                (static_cast<float>(x) + 0.5f) * static_cast<float>(sw) / static_cast<float>(dw) - 0.5f;
            const int row = std::clamp(static_cast<int>(std::lround(sy)), 0, sh - 1);
            const int column = std::clamp(static_cast<int>(std::lround(sx)), 0, sw - 1);
            const engine::Color32* line = alongX ? in + static_cast<std::ptrdiff_t>(row) * sw : in + column;
            const float at = alongX ? static_cast<float>(column) : static_cast<float>(row);
            BlurSum sum{0, 0, 0, 0};
            if (taps > 0) AddBlurTap(sum, line, stride, count, at, weights[0]);
            for (int s = 1; s < taps; ++s) {
                AddBlurTap(sum, line, stride, count, at + offsets[static_cast<std::size_t>(s)],
                           weights[static_cast<std::size_t>(s)]);
                AddBlurTap(sum, line, stride, count, at - offsets[static_cast<std::size_t>(s)],
                           weights[static_cast<std::size_t>(s)]);
            }
            out[static_cast<std::ptrdiff_t>(y) * dw + x] = engine::Color32(
                BlurChannel(sum[0]), BlurChannel(sum[1]), BlurChannel(sum[2]), BlurChannel(sum[3]));
        }
    }
}

}  // namespace fox::rendering
