#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace fox::rendering::shading {

// A colour in 0..1 per channel, as the passes compute with it.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline Rgba FromColor32(engine::Color32 c) {
    constexpr float k = 1.0f / 255.0f;
    return {static_cast<float>(c.r) * k, static_cast<float>(c.g) * k, static_cast<float>(c.b) * k,
            static_cast<float>(c.a) * k};
}

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

inline engine::Color32 ToColor32(const Rgba& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

inline float Luminance(const Rgba& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Texel (x, y) of a render texture's pixels, clamped to its edges; the texture is not empty.
inline Rgba ClampedTexel(const engine::RenderTexture& t, int x, int y) {
    x = std::clamp(x, 0, t.width() - 1);
    y = std::clamp(y, 0, t.height() - 1);
    return FromColor32(t.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) +
                                  static_cast<std::size_t>(x)]);
}

// The source texel a destination texel (x, y) at (u, v) lies on: itself when the two are one size.
inline Rgba NearestTexel(const engine::RenderTexture& source, const engine::RenderTexture& destination, int x,
                         int y, float u, float v) {
    if (source.width() == destination.width() && source.height() == destination.height())
        return ClampedTexel(source, x, y);
    return ClampedTexel(source, static_cast<int>(u * static_cast<float>(source.width())),
                        static_cast<int>(v * static_cast<float>(source.height())));
}

// A bilinear read at (u, v) in 0..1 (row 0 at the bottom); clear for an empty or missing texture.
inline Rgba SampleBilinear(const engine::RenderTexture* t, float u, float v) {
    if (!t || t->width() == 0 || t->height() == 0) return {};
    const float x = u * static_cast<float>(t->width()) - 0.5f;
    const float y = v * static_cast<float>(t->height()) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const Rgba bottom = ClampedTexel(*t, x0, y0) * (1 - tx) + ClampedTexel(*t, x0 + 1, y0) * tx;
    const Rgba top = ClampedTexel(*t, x0, y0 + 1) * (1 - tx) + ClampedTexel(*t, x0 + 1, y0 + 1) * tx;
    return bottom * (1 - ty) + top * ty;
}

// Every destination texel's centre as (u, v), handed to `shade` with the texel's index.
template <class Shade>
void ForEachTexel(engine::RenderTexture& destination, Shade&& shade) {
    const int w = destination.width(), h = destination.height();
    engine::Color32* out = destination.data();
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            out[static_cast<std::ptrdiff_t>(y) * w + x] = ToColor32(shade(x, y, u, v));
        }
    }
}

}  // namespace fox::rendering::shading
