#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Rounds as std::lround(v * 255) clamped to a byte would, halves up, without the library call: the
// largest float below one half added to a value in 0..255 truncates to its rounding for every float.
// NaN reads 0.
inline std::uint8_t ToByte(float v) {
    constexpr float justBelowHalf = 0.49999997f;
    const float s = std::min(255.0f, std::max(0.0f, v * 255.0f));
    return static_cast<std::uint8_t>(static_cast<int>(s + justBelowHalf));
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

// Row tools for the passes: each works along a row of RGBA floats (4 a texel) or bytes in fixed blocks
// that the optimiser turns into vector code, with the few texels left over done one by one. Their
// outputs never overlap their inputs (__restrict says so, which the vector code needs).
constexpr int kRowBlock = 16;

// A picture's bytes as 0..1 floats, as FromColor32 reads them.
inline void WidenRow(const engine::Color32* __restrict texels, int count, float* __restrict out) {
    static_assert(sizeof(engine::Color32) == 4);
    const auto* in = reinterpret_cast<const std::uint8_t*>(texels);
    const int n = count * 4;
    constexpr float k = 1.0f / 255.0f;
    int j = 0;
    for (; j + kRowBlock <= n; j += kRowBlock)
        for (int i = 0; i < kRowBlock; ++i) out[j + i] = static_cast<float>(in[j + i]) * k;
    for (; j < n; ++j) out[j] = static_cast<float>(in[j]) * k;
}

// Floats times `scale` back to bytes, as ToByte rounds them (0..1 floats by default; 1 for values
// already in bytes). With SSE2 sixteen at once: maxps and minps give the scalar clamps' answers (NaN
// reads 0), and the truncation, the adds and the products are the scalar ones lane by lane.
inline void RoundRow(const float* __restrict row, int count, engine::Color32* __restrict texels,
                     float scale = 255.0f) {
    auto* out = reinterpret_cast<std::uint8_t*>(texels);
    const int n = count * 4;
    constexpr float justBelowHalf = 0.49999997f;
    int j = 0;
#if defined(__SSE2__)
    const __m128 factor = _mm_set1_ps(scale), zero = _mm_setzero_ps(), top = _mm_set1_ps(255.0f),
                 half = _mm_set1_ps(justBelowHalf);
    const auto rounded = [&](const float* at) {
        const __m128 s = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_loadu_ps(at), factor), zero), top);
        return _mm_cvttps_epi32(_mm_add_ps(s, half));
    };
    for (; j + kRowBlock <= n; j += kRowBlock) {
        const __m128i low = _mm_packs_epi32(rounded(row + j), rounded(row + j + 4));
        const __m128i high = _mm_packs_epi32(rounded(row + j + 8), rounded(row + j + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(low, high));
    }
#endif
    for (; j < n; ++j)
        out[j] = static_cast<std::uint8_t>(
            static_cast<int>(std::min(255.0f, std::max(0.0f, row[j] * scale)) + justBelowHalf));
}

// out = a * (1 - t) + b * t along n floats, as Rgba's operators compute it.
inline void LerpRows(const float* a, const float* b, float t, int n, float* __restrict out) {
    const float keep = 1 - t;
    int j = 0;
    for (; j + kRowBlock <= n; j += kRowBlock)
        for (int i = 0; i < kRowBlock; ++i) out[j + i] = a[j + i] * keep + b[j + i] * t;
    for (; j < n; ++j) out[j] = a[j] * keep + b[j] * t;
}

// total += row times the lane of each float's channel, along n floats.
inline void AddWeightedRow(float* __restrict total, const float* __restrict row,
                           const std::array<float, 4>& lanes, int n) {
    std::array<float, kRowBlock> spread{};
    for (std::size_t i = 0; i < spread.size(); ++i) spread[i] = lanes[i % 4];
    int j = 0;
    for (; j + kRowBlock <= n; j += kRowBlock)
        for (int i = 0; i < kRowBlock; ++i) total[j + i] += row[j + i] * spread[static_cast<std::size_t>(i)];
    for (; j < n; ++j) total[j] += row[j] * lanes[static_cast<std::size_t>(j % 4)];
}

// Each byte of a row added to its running sum, along n bytes.
inline void AddBytesToSums(const std::uint8_t* __restrict line, int n, std::uint32_t* __restrict sums) {
    int j = 0;
    for (; j + kRowBlock <= n; j += kRowBlock)
        for (int i = 0; i < kRowBlock; ++i) sums[j + i] += line[j + i];
    for (; j < n; ++j) sums[j] += line[j];
}

// A row buffer of at least `n` floats; it keeps its storage, so that a frame allocates nothing.
inline float* RowBuffer(std::vector<float>& buffer, int n) {
    if (buffer.size() < static_cast<std::size_t>(n)) buffer.resize(static_cast<std::size_t>(n));
    return buffer.data();
}

// Row y of a picture `width` x `height` read from `source` as NearestTexel reads it: the source's own
// row when the two are one size, else gathered into `scratch`.
inline const engine::Color32* NearestRow(const engine::RenderTexture& source, int width, int height, int y,
                                         std::vector<engine::Color32>& scratch) {
    const int sw = source.width(), sh = source.height();
    if (sw == width && sh == height) return source.pixels().data() + static_cast<std::ptrdiff_t>(y) * sw;
    if (scratch.size() < static_cast<std::size_t>(width)) scratch.resize(static_cast<std::size_t>(width));
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
    const int row = std::clamp(static_cast<int>(v * static_cast<float>(sh)), 0, sh - 1);
    const engine::Color32* in = source.pixels().data() + static_cast<std::ptrdiff_t>(row) * sw;
    for (int x = 0; x < width; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
        scratch[static_cast<std::size_t>(x)] =
            in[std::clamp(static_cast<int>(u * static_cast<float>(sw)), 0, sw - 1)];
    }
    return scratch.data();
}

// SampleBilinear over whole rows: the reads of a source at the texel centres of a picture `width`
// wide (moved by du, dv), row by row, with the same arithmetic, so the values are the same. A source
// row read across is kept for the next rows that need it, so a picture grown from a smaller one
// reads each source row once.
class BilinearRows {
public:
    void Begin(const engine::RenderTexture* source, int width, float du) {
        source_ = source && source->width() > 0 && source->height() > 0 ? source : nullptr;
        width_ = width;
        cached_ = {-1, -1};
        if (!source_) return;
        const auto n = static_cast<std::size_t>(width);
        if (left_.size() < n) left_.resize(n), right_.resize(n), weight_.resize(n), keep_.resize(n);
        const int sw = source_->width();
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) + du;
            const float at = u * static_cast<float>(sw) - 0.5f;
            const float floor = std::floor(at);
            const int x0 = static_cast<int>(floor);
            const auto i = static_cast<std::size_t>(x);
            left_[i] = std::clamp(x0, 0, sw - 1);
            right_[i] = std::clamp(x0 + 1, 0, sw - 1);
            weight_[i] = at - floor;
            keep_[i] = 1 - weight_[i];
        }
    }
    // The reads at v (plus the row's dv) as RGBA floats, `width` texels; valid until the next call.
    const float* Row(float v) {
        float* out = RowBuffer(out_, width_ * 4);
        if (!source_) {
            std::fill(out, out + width_ * 4, 0.0f);
            return out;
        }
        const int sh = source_->height();
        const float at = v * static_cast<float>(sh) - 0.5f;
        const float floor = std::floor(at);
        const int y0 = static_cast<int>(floor);
        const int low = std::clamp(y0, 0, sh - 1), high = std::clamp(y0 + 1, 0, sh - 1);
        const float* bottom = Across(low, high);
        const float* top = Across(high, low);
        LerpRows(bottom, top, at - floor, width_ * 4, out);
        return out;
    }

private:
    static void LerpTexels(const float* __restrict texels, const int* __restrict left,
                           const int* __restrict right, const float* __restrict keep,
                           const float* __restrict weight, int count, float* __restrict out) {
        for (int x = 0; x < count; ++x) {
            const float* a = texels + static_cast<std::ptrdiff_t>(left[x]) * 4;
            const float* b = texels + static_cast<std::ptrdiff_t>(right[x]) * 4;
            float* o = out + static_cast<std::ptrdiff_t>(x) * 4;
            const float ka = keep[x], kb = weight[x];
            o[0] = a[0] * ka + b[0] * kb;
            o[1] = a[1] * ka + b[1] * kb;
            o[2] = a[2] * ka + b[2] * kb;
            o[3] = a[3] * ka + b[3] * kb;
        }
    }

    // Source row y read across at every column, from the cache when it is there; a new one takes the
    // slot that does not hold `other`, the second row of the same read.
    const float* Across(int y, int other) {
        for (std::size_t slot = 0; slot < 2; ++slot)
            if (cached_[slot] == y) return across_[slot].data();
        const std::size_t slot = cached_[0] == other ? 1 : 0;
        cached_[slot] = y;
        float* row = RowBuffer(across_[slot], width_ * 4);
        // The source row as floats first (vector code), then two texels a read, four channels at once.
        float* texels = RowBuffer(widened_, source_->width() * 4);
        WidenRow(source_->pixels().data() + static_cast<std::ptrdiff_t>(y) * source_->width(),
                 source_->width(), texels);
        LerpTexels(texels, left_.data(), right_.data(), keep_.data(), weight_.data(), width_, row);
        return row;
    }

    const engine::RenderTexture* source_ = nullptr;
    int width_ = 0;
    std::vector<int> left_, right_;
    std::vector<float> weight_, keep_;
    std::array<std::vector<float>, 2> across_;
    std::array<int, 2> cached_{-1, -1};
    std::vector<float> widened_, out_;
};

}  // namespace fox::rendering::shading
