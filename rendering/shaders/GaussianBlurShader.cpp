#include "rendering/shaders/GaussianBlurShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// The packed taps as one weight per texel offset from -reach to reach: a tap between two texels reads
// both linearly, so its weight splits between them. Rebuilt only when the taps change.
struct BlurTexelWeights {
    int reach = 0;
    std::vector<float> byOffset;
    std::vector<float> lastWeights, lastOffsets;
    int lastTaps = -1, lastCount = -1;

    float At(int d) const {
        const int i = d + reach;
        return byOffset[static_cast<std::size_t>(i)];
    }
    void Build(const std::vector<float>& weights, const std::vector<float>& offsets, int taps, int count) {
        if (taps == lastTaps && count == lastCount && weights == lastWeights && offsets == lastOffsets)
            return;
        lastTaps = taps;
        lastCount = count;
        lastWeights = weights;
        lastOffsets = offsets;
        // Beyond the line's length every read is clamped to an end texel anyway.
        const float limit = static_cast<float>(count);
        const auto clamped = [&](float offset) { return std::clamp(offset, -limit, limit); };
        float furthest = 0;
        for (int s = 1; s < taps; ++s) {
            const float offset = offsets[static_cast<std::size_t>(s)];
            if (std::isfinite(offset)) furthest = std::max(furthest, std::abs(clamped(offset)));
        }
        reach = static_cast<int>(std::ceil(furthest)) + 1;
        byOffset.assign(2 * static_cast<std::size_t>(reach) + 1, 0.0f);
        const auto add = [&](float at, float weight) {
            const float floor = std::floor(at);
            const float frac = at - floor;
            const int i = static_cast<int>(floor) + reach;
            byOffset[static_cast<std::size_t>(i)] += weight * (1.0f - frac);
            byOffset[static_cast<std::size_t>(i) + 1] += weight * frac;
        };
        if (taps > 0) add(0, weights[0]);
        for (int s = 1; s < taps; ++s) {
            const float offset = offsets[static_cast<std::size_t>(s)];
            if (!std::isfinite(offset)) continue;
            add(clamped(offset), weights[static_cast<std::size_t>(s)]);
            add(-clamped(offset), weights[static_cast<std::size_t>(s)]);
        }
    }
};

// The source texel under destination texel i along an axis of `to` texels read from `from`.
int BlurCentre(int i, int to, int from) {
    const float at =
        (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
    return std::clamp(static_cast<int>(std::lround(at)), 0, from - 1);
}

void WidenBlurBytes(const engine::Color32* __restrict texels, int count, float* __restrict out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(texels);
    const int n = count * 4;
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i) out[j + i] = static_cast<float>(in[j + i]);
    for (; j < n; ++j) out[j] = static_cast<float>(in[j]);
}

// total = the rows times their weights, summed, along n floats: four rows a sweep over the total, so
// that it is read and written once for every four.
void SumBlurRows(float* __restrict total, const std::array<const float*, 4>& rows,
                 const std::array<float, 4>& weights, int n) {
    const float* __restrict a = rows[0];
    const float* __restrict b = rows[1];
    const float* __restrict c = rows[2];
    const float* __restrict d = rows[3];
    const float wa = weights[0], wb = weights[1], wc = weights[2], wd = weights[3];
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i)
            total[j + i] += a[j + i] * wa + b[j + i] * wb + c[j + i] * wc + d[j + i] * wd;
    for (; j < n; ++j) total[j] += a[j] * wa + b[j] * wb + c[j] * wc + d[j] * wd;
}

// The same for rows at d and -d of one weight (the kernel is symmetric but for roundings): their sum
// times it.
void SumBlurRowPairs(float* __restrict total, const std::array<const float*, 8>& rows,
                     const std::array<float, 4>& weights, int n) {
    const float* __restrict a = rows[0];
    const float* __restrict a2 = rows[1];
    const float* __restrict b = rows[2];
    const float* __restrict b2 = rows[3];
    const float* __restrict c = rows[4];
    const float* __restrict c2 = rows[5];
    const float* __restrict d = rows[6];
    const float* __restrict d2 = rows[7];
    const float wa = weights[0], wb = weights[1], wc = weights[2], wd = weights[3];
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i)
            total[j + i] += (a[j + i] + a2[j + i]) * wa + (b[j + i] + b2[j + i]) * wb +
                            (c[j + i] + c2[j + i]) * wc + (d[j + i] + d2[j + i]) * wd;
    for (; j < n; ++j)
        total[j] += (a[j] + a2[j]) * wa + (b[j] + b2[j]) * wb + (c[j] + c2[j]) * wc + (d[j] + d2[j]) * wd;
}

// total = the sum of rowAt(d) times the kernel's weight at d, for every d of the kernel: the centre
// first (it sets the total), then offsets of one weight either side in pairs and the rest one by one,
// four a sweep.
template <class RowAt>
void ConvolveBlurRows(const BlurTexelWeights& kernel, RowAt&& rowAt, float* __restrict total, int n) {
    const float* __restrict centre = rowAt(0);
    const float middle = kernel.At(0);
    int j = 0;
    for (; j + shading::kRowBlock <= n; j += shading::kRowBlock)
        for (int i = 0; i < shading::kRowBlock; ++i) total[j + i] = centre[j + i] * middle;
    for (; j < n; ++j) total[j] = centre[j] * middle;
    std::array<const float*, 4> rows{};
    std::array<float, 4> weights{};
    std::array<const float*, 8> pairs{};
    std::array<float, 4> pairWeights{};
    std::size_t taken = 0, paired = 0;
    const auto single = [&](int d) {
        if (kernel.At(d) == 0) return;
        rows[taken] = rowAt(d), weights[taken] = kernel.At(d);
        if (++taken < rows.size()) return;
        SumBlurRows(total, rows, weights, n);
        taken = 0;
    };
    for (int d = 1; d <= kernel.reach; ++d) {
        if (kernel.At(d) != kernel.At(-d)) {
            single(d), single(-d);
            continue;
        }
        if (kernel.At(d) == 0) continue;
        pairs[2 * paired] = rowAt(d), pairs[2 * paired + 1] = rowAt(-d), pairWeights[paired] = kernel.At(d);
        if (++paired < pairWeights.size()) continue;
        SumBlurRowPairs(total, pairs, pairWeights, n);
        paired = 0;
    }
    // The last few: the spare places read the centre row with no weight.
    if (paired > 0) {
        for (std::size_t i = paired; i < pairWeights.size(); ++i)
            pairs[2 * i] = pairs[2 * i + 1] = centre, pairWeights[i] = 0;
        SumBlurRowPairs(total, pairs, pairWeights, n);
    }
    if (taken > 0) {
        for (std::size_t i = taken; i < rows.size(); ++i) rows[i] = centre, weights[i] = 0;
        SumBlurRows(total, rows, weights, n);
    }
}

// The sums at each destination texel's source column, rounded to bytes.
void WriteBlurRow(const float* total, const std::vector<int>& columns, engine::Color32* out, int dw, int sw) {
    if (dw == sw) {
        shading::RoundRow(total, dw, out, 1.0f);
        return;
    }
    for (int x = 0; x < dw; ++x)
        shading::RoundRow(total + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(x)]) * 4, 1,
                          out + x, 1.0f);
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
    const bool alongX = axis == 0;
    const int count = alongX ? sw : sh;
    static thread_local BlurTexelWeights kernel;
    kernel.Build(weights, offsets, taps, count);
    const int reach = kernel.reach;
    // The destination texels' centres in source texels, so a pass between sizes still lines up.
    static thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(dw));
    for (int x = 0; x < dw; ++x) columns[static_cast<std::size_t>(x)] = BlurCentre(x, dw, sw);
    const int n = sw * 4;
    static thread_local std::vector<float> sums, line;
    float* total = shading::RowBuffer(sums, n);
    engine::Color32* out = destination.data();
    const engine::Color32* in = source->pixels().data();
    if (alongX) {
        // A source row in bytes as floats, its end texels repeated `reach` times beyond each end.
        float* padded = shading::RowBuffer(line, (sw + 2 * reach) * 4);
        int convolved = -1;
        for (int y = 0; y < dh; ++y) {
            const int row = BlurCentre(y, dh, sh);
            if (row != convolved) {
                const engine::Color32* texels = in + static_cast<std::ptrdiff_t>(row) * sw;
                WidenBlurBytes(texels, sw, padded + reach * 4);
                for (int i = 0; i < reach; ++i)
                    for (int k = 0; k < 4; ++k) {
                        padded[i * 4 + k] = padded[reach * 4 + k];
                        padded[(reach + sw + i) * 4 + k] = padded[(reach + sw - 1) * 4 + k];
                    }
                ConvolveBlurRows(
                    kernel, [&](int d) { return padded + (reach + d) * 4; }, total, n);
                convolved = row;
            }
            WriteBlurRow(total, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
        }
        return;
    }
    // Down the columns: the whole source as floats once, then each destination row's sum of rows.
    float* image = shading::RowBuffer(line, n * sh);
    for (int y = 0; y < sh; ++y)
        WidenBlurBytes(in + static_cast<std::ptrdiff_t>(y) * sw, sw,
                       image + static_cast<std::ptrdiff_t>(y) * n);
    int convolved = -1;
    for (int y = 0; y < dh; ++y) {
        const int row = BlurCentre(y, dh, sh);
        if (row != convolved) {
            ConvolveBlurRows(
                kernel,
                [&](int d) {
                    return image + static_cast<std::ptrdiff_t>(std::clamp(row + d, 0, sh - 1)) * n;
                },
                total, n);
            convolved = row;
        }
        WriteBlurRow(total, columns, out + static_cast<std::ptrdiff_t>(y) * dw, dw, sw);
    }
}

}  // namespace fox::rendering
