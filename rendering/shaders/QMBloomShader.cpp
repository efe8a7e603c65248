/*
 * Four CPU image passes that make a bloom, installed under one shader name: one shrinks and
 * squares the picture, one averages four spread reads, one mixes a coarse blur with a finer one,
 * and one adds the glow to the picture. Rows are built as 0..1 floats and rounded to bytes one at
 * a time, except where a plain copy will do. The work buffers are static and thread_local, so
 * their storage outlives a call and each thread has its own; a pass must therefore set up again
 * whatever depends on its source or sizes.
 */
#include "rendering/shaders/QMBloomShader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "rendering/shaders/ImageSampling.h"

namespace fox::rendering {

namespace {
// True means the destination is already cleared and the pass must return. Every pass asks before
// it touches the source, because the code that follows dereferences the pointer and relies on a
// size above zero.
bool BloomSourceEmpty(const engine::RenderTexture* source, engine::RenderTexture& destination) {
    if (source && source->width() > 0 && source->height() > 0) return false;
    destination.Clear(engine::Color());
    return true;
}
}  // namespace

void QMBloomShader::Register() {
    // Pass 0 stands for all four, since they are installed together.
    if (engine::Graphics::HasImagePass(kShaderName, 0)) return;
    engine::Graphics::SetImagePass(kShaderName, 0, &Prefilter);
    engine::Graphics::SetImagePass(kShaderName, 1, &Downsample);
    engine::Graphics::SetImagePass(kShaderName, 2, &Upsample);
    engine::Graphics::SetImagePass(kShaderName, 3, &Composite);
}

// A box average taken in whole-number sums, so nothing is rounded until the final division.
void QMBloomShader::Prefilter(const engine::Material&, const engine::RenderTexture* source,
                              engine::RenderTexture& destination) {
    if (BloomSourceEmpty(source, destination)) return;
    const int sw = source->width(), sh = source->height(), dw = destination.width(),
              dh = destination.height();
    // The source texels under each destination texel (at least one): columns once, rows as they come.
    static thread_local std::vector<int> firsts, ends;
    static thread_local std::vector<std::uint32_t> sums;
    static thread_local std::vector<float> rowBuffer;
    firsts.resize(static_cast<std::size_t>(dw));
    ends.resize(static_cast<std::size_t>(dw));
    for (int x = 0; x < dw; ++x) {
        // Widened to 64 bits before the product. With 5 source columns and 2 destination columns
        // the spans are 0..2 and 2..5, ends excluded, so neighbours meet without gap or overlap.
        // When the destination is the wider one, the + 1 below keeps a span from being empty,
        // which would make the divisor zero.
        const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * sw / dw);
        const int x1 = std::max(static_cast<int>(static_cast<std::int64_t>(x + 1) * sw / dw), x0 + 1);
        firsts[static_cast<std::size_t>(x)] = x0;
        ends[static_cast<std::size_t>(x)] = std::min(x1, sw);
    }
    const int n = sw * 4;
    sums.resize(static_cast<std::size_t>(n));
    float* row = shading::RowBuffer(rowBuffer, dw * 4);
    const auto* in = reinterpret_cast<const std::uint8_t*>(source->pixels().data());
    for (int y = 0; y < dh; ++y) {
        const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * sh / dh);
        const int y1 =
            std::min(std::max(static_cast<int>(static_cast<std::int64_t>(y + 1) * sh / dh), y0 + 1), sh);
        // Each source column's sums down the rows, then across each destination texel's columns.
        std::fill(sums.begin(), sums.end(), 0u);
        // A 32-bit sum has room for 16,843,009 bytes of 255, which bounds the source texels one
        // destination texel may cover.
        for (int sy = y0; sy < y1; ++sy)
            shading::AddBytesToSums(in + static_cast<std::ptrdiff_t>(sy) * n, n, sums.data());
        for (int x = 0; x < dw; ++x) {
            const int x0 = firsts[static_cast<std::size_t>(x)], x1 = ends[static_cast<std::size_t>(x)];
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sx = x0; sx < x1; ++sx)
                for (std::size_t k = 0; k < 4; ++k) sum[k] += sums[static_cast<std::size_t>(sx) * 4 + k];
            // The 255 brings the average into 0..1, which the squaring needs. Four texels of 255,
            // 255, 0 and 0 give 510 / 1020 = 0.5; a colour channel then squares to 0.25 and is
            // stored as 64, while alpha stays 0.5 and is stored as 128.
            const float count = 255.0f * static_cast<float>((y1 - y0) * (x1 - x0));
            float* out = row + static_cast<std::ptrdiff_t>(x) * 4;
            for (int k = 0; k < 4; ++k) out[k] = static_cast<float>(sum[k]) / count;
            // The bright part: each colour channel squared.
            for (int k = 0; k < 3; ++k) out[k] *= out[k];
        }
        shading::RoundRow(row, dw, destination.data() + static_cast<std::ptrdiff_t>(y) * dw);
    }
}

// The reads sit half a source texel times the scale away from the centre on both axes. When the
// size halves exactly and the scale is 1, they land on the centres of the 2 x 2 texels below, a
// plain average; a larger scale widens the blur, and 0 puts all four on the same point.
void QMBloomShader::Downsample(const engine::Material& m, const engine::RenderTexture* source,
                               engine::RenderTexture& destination) {
    static const int scaleId = engine::Shader::PropertyToID("_SampleScale");
    if (BloomSourceEmpty(source, destination)) return;
    const float spread = std::max(m.GetFloat(scaleId), 0.0f);
    const float du = 0.5f * spread / static_cast<float>(source->width());
    const float dv = 0.5f * spread / static_cast<float>(source->height());
    const int w = destination.width(), h = destination.height();
    // The four reads around each texel centre: left and right below it, then above it.
    static thread_local std::array<shading::BilinearRows, 4> reads;
    static thread_local std::vector<float> rowBuffer;
    // Begin also drops the rows cached from the last call, which may belong to another picture.
    // Four separate readers are needed although only two column offsets exist: a reader's next Row
    // overwrites its last result, and all four rows are used together.
    for (std::size_t i = 0; i < reads.size(); ++i) reads[i].Begin(source, w, i % 2 == 0 ? -du : du);
    float* row = shading::RowBuffer(rowBuffer, w * 4);
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const float* a = reads[0].Row(v - dv);
        const float* b = reads[1].Row(v - dv);
        const float* c = reads[2].Row(v + dv);
        const float* d = reads[3].Row(v + dv);
        for (int j = 0; j < w * 4; ++j) row[j] = (a[j] + b[j] + c[j] + d[j]) * 0.25f;
        shading::RoundRow(row, w, destination.data() + static_cast<std::ptrdiff_t>(y) * w);
    }
}

// Both textures are read at the destination's own texel centres, so neither has to match its size.
void QMBloomShader::Upsample(const engine::Material& m, const engine::RenderTexture* source,
                             engine::RenderTexture& destination) {
    static const int blurTex0Id = engine::Shader::PropertyToID("_BlurTex0");
    if (BloomSourceEmpty(source, destination)) return;
    const auto* finer = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(blurTex0Id));
    const int w = destination.width(), h = destination.height();
    static thread_local shading::BilinearRows coarseReads, finerReads;
    static thread_local std::vector<float> rowBuffer;
    coarseReads.Begin(source, w, 0);
    finerReads.Begin(finer, w, 0);
    float* row = shading::RowBuffer(rowBuffer, w * 4);
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const float* coarse = coarseReads.Row(v);
        engine::Color32* out = destination.data() + static_cast<std::ptrdiff_t>(y) * w;
        // Without a finer render texture the coarse row goes out at full weight instead of being
        // halved.
        if (!finer) {
            shading::RoundRow(coarse, w, out);
            continue;
        }
        const float* fine = finerReads.Row(v);
        for (int j = 0; j < w * 4; ++j) row[j] = (coarse[j] + fine[j]) * 0.5f;
        shading::RoundRow(row, w, out);
    }
}

void QMBloomShader::Composite(const engine::Material& m, const engine::RenderTexture* source,
                              engine::RenderTexture& destination) {
    static const int blurTexId = engine::Shader::PropertyToID("_BlurTex"),
                     intensityId = engine::Shader::PropertyToID("_BloomIntensity");
    if (BloomSourceEmpty(source, destination)) return;
    const auto* bloom = dynamic_cast<const engine::RenderTexture*>(m.GetTexture(blurTexId));
    const float intensity = m.GetFloat(intensityId);
    const int w = destination.width(), h = destination.height();
    static thread_local shading::BilinearRows glowReads;
    static thread_local std::vector<float> rowBuffer;
    static thread_local std::vector<engine::Color32> nearest;
    // With no glow to add, the picture's bytes are copied as they are, and the glow reader is
    // neither set up nor read.
    const bool glows = bloom && intensity != 0;
    if (glows) glowReads.Begin(bloom, w, 0);
    // The glow goes onto the colour channels only; alpha takes 0 times it, which keeps it as it is.
    const std::array<float, 4> lanes{intensity, intensity, intensity, 0.0f};
    float* row = shading::RowBuffer(rowBuffer, w * 4);
    for (int y = 0; y < h; ++y) {
        // This may point into the scratch buffer, which the next row overwrites.
        const engine::Color32* in = shading::NearestRow(*source, w, h, y, nearest);
        engine::Color32* out = destination.data() + static_cast<std::ptrdiff_t>(y) * w;
        if (!glows) {
            std::copy(in, in + w, out);
            continue;
        }
        // Refills the whole row, which matters because the weighted add below accumulates into it.
        // A byte of 100 with a glow of 0.4 at intensity 0.5 ends as 151; sums above 1 are clamped
        // to 255 only when rounded.
        shading::WidenRow(in, w, row);
        const float* glow = glowReads.Row((static_cast<float>(y) + 0.5f) / static_cast<float>(h));
        shading::AddWeightedRow(row, glow, lanes, w * 4);
        shading::RoundRow(row, w, out);
    }
}

}  // namespace fox::rendering
